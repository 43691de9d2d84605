// The scorer's ordinary yaku. Those that depend on the reading into sets are in hand_reading.cpp.
#include <algorithm>

#include "core/hand_reading.h"
#include "core/hand_score.h"

namespace mahjong {

// How and when the hand was won, as far as both the normal form and seven pairs can have it.
void HandScore::Chk_SituationYaku() {
    if (double_reach || reach) {
        add_yaku(double_reach ? Yaku::DoubleReach : Yaku::Reach);
        if (ippatsu) add_yaku(Yaku::Ippatsu);
    }
    if (haitei) add_yaku(tsumo ? Yaku::Haitei : Yaku::Hotei);
    if (tsumo) add_yaku(Yaku::MenzenTsumo);
}

// Which tiles the hand is made of, whatever its form.
void HandScore::Chk_TileYaku() {
    if (Is_Honroutou()) add_yaku(Yaku::Honroto);
    if (Is_Tinitu()) add_yaku(Yaku::Chinitsu);
    if (Is_Honitu()) add_yaku(Yaku::Honitsu);
    if (Is_Tanyao()) add_yaku(Yaku::Tanyao);
}

void HandScore::Chk_NotPatternYaku() {
    Chk_SituationYaku();
    Chk_TileYaku();
    if (tehai_all[code::WHITE] == 3) add_yaku(Yaku::Haku);
    if (tehai_all[code::GREEN] == 3) add_yaku(Yaku::Hatsu);
    if (tehai_all[code::RED] == 3) add_yaku(Yaku::Chun);
    if (tehai_all[bakaze] == 3) add_yaku(Yaku::Bakaze);
    if (tehai_all[jikaze] == 3) add_yaku(Yaku::Jikaze);
    if (Is_Syousangen()) add_yaku(Yaku::Shosangen);
    if (chankan) add_yaku(Yaku::Chankan);
    if (rinshan) add_yaku(Yaku::Rinshan);
    if (Is_Sankantu()) add_yaku(Yaku::Sankantsu);
}

void HandScore::Chk_PatternYaku() {
    const ReadingValue best = MentuKiriwake(*this, tehai_work, melds());
    fu = best.fu;
    for (int slot = 0; slot < Yaku::COUNT; ++slot) {
        if (best.yaku[slot]) add_yaku(static_cast<Yaku::Slot>(slot));
    }
}

// Terminals alone or honours alone are yakuman, and never get this far.
bool HandScore::Is_Honroutou() const {
    return holds_only([](int tile) { return !code::is_simple(tile); });
}

bool HandScore::Is_Tinitu() const {
    return !holds_any(code::EAST, code::RED) && suits_held() == 1;
}

bool HandScore::Is_Honitu() const {
    return holds_any(code::EAST, code::RED) && suits_held() == 1;
}

bool HandScore::Is_Tanyao() const {
    return (rule[Rule::OpenTanyao] || !Is_Fuuro()) && holds_only(code::is_simple);
}

bool HandScore::Is_Syousangen() const {
    return kinds_held(3, code::WHITE, code::RED) == 2 && kinds_held(2, code::WHITE, code::RED) == 1;
}

bool HandScore::Is_Sankantu() const {
    return kans() >= 3;
}

bool HandScore::holds_only(bool (*allowed)(int tile)) const {
    for (int tile = 1; tile < code::END; ++tile) {
        if (tehai_all[tile] > 0 && !allowed(tile)) return false;
    }
    return true;
}

bool HandScore::holds_any(int first, int last) const {
    return kinds_held(0, first, last) <= last - first;
}

int HandScore::suits_held() const {
    return holds_any(1, 9) + holds_any(11, 19) + holds_any(21, 29);
}

// The number of codes from `first` to `last` of which the hand holds exactly `times` tiles.
int HandScore::kinds_held(int times, int first, int last) const {
    return static_cast<int>(std::count(&tehai_all[first], &tehai_all[last + 1], times));
}

int HandScore::kans() const {
    return static_cast<int>(std::ranges::count_if(melds(), &MeldRow::is_kan));
}

}  // namespace mahjong
