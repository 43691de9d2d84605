// The scorer's yakuman. In `tehai_all` a kan counts as three tiles, like a triplet.
#include <algorithm>

#include "core/hand_score.h"

namespace mahjong {
namespace {

// The thirteen tiles of nine gates, by rank.
constexpr std::array<int, 10> NINE_GATES{0, 3, 1, 1, 1, 1, 1, 1, 1, 3};

bool is_green(int tile) {
    constexpr std::array GREEN_TILES{22, 23, 24, 26, 28, code::GREEN};
    return std::ranges::find(GREEN_TILES, tile) != GREEN_TILES.end();
}

}  // namespace

// Any row in melds() rules out both yakuman.
void HandScore::Chk_FirstTurnYakuman() {
    if (!melds().empty()) return;
    if (tenho) {
        add_yakuman(Yaku::Tenho);
    } else if (chiho) {
        add_yakuman(Yaku::Chiho);
    }
}

// The result reads `han`, not a flag of its own, so `han` has to be zero on entry.
bool HandScore::Chk_NormalYakuman() {
    Chk_FirstTurnYakuman();
    // A hand that passes Is_Tyuuren9() passes Is_Tyuuren() too, so the narrower test goes first
    // and the else keeps both from being added.
    if (Is_Tyuuren9()) {
        add_yakuman(Yaku::Churen9, rule[Rule::DoubleChuren9]);
    } else if (Is_Tyuuren()) {
        add_yakuman(Yaku::Churen);
    }
    if (Is_SuuankouuTanki()) {
        add_yakuman(Yaku::SuankoTanki, rule[Rule::DoubleSuankoTanki]);
    } else if (Is_Suuankouu()) {
        add_yakuman(Yaku::Suanko);
    }
    if (Is_Ryuuiisou()) add_yakuman(Yaku::Ryuiso);
    if (Is_Tinroutou()) add_yakuman(Yaku::Chinroto);
    if (Is_Daisuusii()) add_yakuman(Yaku::Daisushi, rule[Rule::DoubleDaisushi]);
    if (Is_Syousuusii()) add_yakuman(Yaku::Shosushi);
    if (Is_Tuuiisou()) add_yakuman(Yaku::Tsuiso);
    if (Is_Suukantu()) add_yakuman(Yaku::Sukantsu);
    if (Is_Daisangen()) add_yakuman(Yaku::Daisangen);
    return han > 0;
}

// The winning tile made the pair, so the hand held one of each before.
bool HandScore::Is_Kokusi13() const {
    return tehai_work[agari_hai] == 2;
}

bool HandScore::Is_Tyuuren() const {
    if (!melds().empty() || code::is_honor(agari_hai)) return false;
    const int suit_start = code::suit(agari_hai) * 10;
    for (int rank = 1; rank <= 9; ++rank) {
        // These minimums take thirteen tiles, so a hand of 14 has one to spare: with an extra 5,
        // rank 5 holds 2 where 1 is needed.
        if (tehai_work[suit_start + rank] < NINE_GATES[rank]) return false;
    }
    return true;
}

// True when the winning tile is the spare one: winning on 5 with two 5s gives 2 > 1, but if the
// spare is a 3, 1 > 1 fails.
bool HandScore::Is_Tyuuren9() const {
    return Is_Tyuuren() && tehai_work[agari_hai] > NINE_GATES[code::rank(agari_hai)];
}

bool HandScore::has_four_triplets_without_calls() const {
    return !Is_Fuuro() && kinds_held(3) == 4 && kinds_held(2) == 1;
}

// Two copies of the winning tile mean that it finished the pair. The triplets were whole before,
// so a win on a discard counts too.
bool HandScore::Is_SuuankouuTanki() const {
    return tehai_all[agari_hai] == 2 && has_four_triplets_without_calls();
}

// Without tsumo, the winning tile may have finished a triplet with a discard.
bool HandScore::Is_Suuankouu() const {
    return tsumo && has_four_triplets_without_calls();
}

bool HandScore::Is_Ryuuiisou() const {
    return holds_only(is_green);
}

bool HandScore::Is_Tinroutou() const {
    return holds_only(code::is_terminal);
}

bool HandScore::Is_Daisuusii() const {
    return kinds_held(3, code::EAST, code::NORTH) == 4;
}

// Exactly three wind triplets are asked for, so this and Is_Daisuusii() cannot both hold.
bool HandScore::Is_Syousuusii() const {
    return kinds_held(3, code::EAST, code::NORTH) == 3 &&
           kinds_held(2, code::EAST, code::NORTH) == 1;
}

bool HandScore::Is_Tuuiisou() const {
    return holds_only(code::is_honor);
}

bool HandScore::Is_Suukantu() const {
    return kans() == 4;
}

bool HandScore::Is_Daisangen() const {
    return kinds_held(3, code::WHITE, code::RED) == 3;
}

}  // namespace mahjong
