// The last steps of scoring: dora, payments and the two lists of yaku.
#include <algorithm>

#include "core/hand_score.h"

namespace mahjong {
namespace {

constexpr int MAX_INDICATORS = 5;
constexpr int MANGAN_BASE = 2000;
constexpr int YAKUMAN_BASE = 8000;
constexpr int ALMOST_MANGAN_BASE = 1920;  // 30 fu with 4 han, 60 fu with 3

int dora_shown_by(int indicator) {
    // Winds and dragons wrap separately, so the last tile of each is caught before the general
    // rule. In a suit the 9 wraps to the 1: 19 shows 11.
    if (indicator == code::NORTH) return code::EAST;
    if (indicator == code::RED) return code::WHITE;
    return code::rank(indicator) == 9 ? indicator - 8 : indicator + 1;
}

int red_fives_in(const MeldRow& meld) {
    if (meld.kind == MeldKind::PonTwoRed) return 2;
    if (meld.kind == MeldKind::ChiRed) return 1;
    // A kan of fives holds every five of its suit, so the red one too.
    const bool of_fives = !code::is_honor(meld.tile) && code::rank(meld.tile) == 5;
    // The result counts as 1 or 0; a plain pon of fives gives 0.
    return of_fives && (meld.is_kan() || meld.kind == MeldKind::PonOneRed);
}

int base_points(int han, int fu) {
    // Dora can take an ordinary hand to 40 han and more: only the missing fu marks a yakuman.
    if (fu == NO_FU && han >= YAKUMAN_HAN) return YAKUMAN_BASE * (han - YAKUMAN_HAN + 1);
    if (han >= 13) return YAKUMAN_BASE;
    if (han >= 11) return 6000;
    if (han >= 8) return 4000;
    if (han >= 6) return 3000;
    if (han == 5) return MANGAN_BASE;
    // Doubles with each han: 30 fu with 3 han is 30 * 32 = 960, while 40 fu with 4 han would be
    // 2560 and is capped at 2000.
    return std::min(fu * (4 << std::max(han, 0)), MANGAN_BASE);
}

int round_up(int points) {
    return (points + 99) / 100 * 100;
}

}  // namespace

void HandScore::Chk_Dora() {
    if (Is_Dora()) {
        yaku_flag.set(Yaku::Dora);  // also when all of them are ura dora
        // add_yaku() ignores a count of 0, so only the kinds present get an entry.
        add_yaku(Yaku::Dora, dora_count);
        add_yaku(Yaku::Uradora, ura_count);
    }
    if (Is_Akadora()) add_yaku(Yaku::Akadora, aka_count);
}

// Fills both counts while testing, and Chk_Dora() relies on that.
bool HandScore::Is_Dora() {
    dora_count = count_dora(FIRST_DORA) + std::max(extra_dora, 0);
    // Ura indicators may be filled in for any hand; without a riichi they do not count.
    ura_count = reach ? count_dora(FIRST_URA) : 0;
    return dora_count + ura_count > 0;
}

bool HandScore::Is_Akadora() {
    aka_count = rule[Rule::RedFives] ? Get_AkahaiSuu() : 0;
    return aka_count > 0;
}

int HandScore::count_dora(int first_indicator) const {
    int count = 0;
    for (int indicator : std::span(dora).subspan(first_indicator, MAX_INDICATORS)) {
        if (!code::is_tile(indicator)) continue;
        const int tile = dora_shown_by(indicator);
        count += tehai_all[tile];
        // tehai_all holds a kan as three tiles, so the fourth is added here: a kan of the dora
        // counts 4 for each indicator that shows it.
        for (const MeldRow& meld : melds()) count += meld.is_kan() && meld.tile == tile;
    }
    return count;
}

int HandScore::Get_AkahaiSuu() const {
    int count = tehai[code::RED_5M] + tehai[code::RED_5P] + tehai[code::RED_5S];
    for (const MeldRow& meld : melds()) count += red_fives_in(meld);
    return count;
}

void HandScore::Decision_Score(int total_han, int total_fu) {
    int base = base_points(total_han, total_fu);
    // Done before the multiplying and rounding, so that each payment follows from the raised base.
    if (rule[Rule::RoundUpMangan] && base == ALMOST_MANGAN_BASE) base = MANGAN_BASE;
    mangan = base == MANGAN_BASE;

    const int repeats = honba * (rule[Rule::Honba1500] ? 1500 : 300);
    // Rounded before the repeat counters are added. A base of 960 makes a dealer's ron 5760, so
    // 5800, and another seat's 3840, so 3900.
    oya_ron = round_up(6 * base) + repeats;
    ko_ron = round_up(4 * base) + repeats;
    // On a self-draw each of the three payers bears a third of the repeat counters, 100 or 500
    // apiece.
    oya_tsumo = ko_tsumo_oya = round_up(2 * base) + repeats / 3;
    ko_tsumo_ko = round_up(base) + repeats / 3;

    const int deposits = kyotaku * 1000;
    oya_ron_total = oya_ron + deposits;
    ko_ron_total = ko_ron + deposits;
    oya_tsumo_total = 3 * oya_tsumo + deposits;
    // The dealer and two others pay: a base of 960 gives 2000 + 2 * 1000 = 4000 before counters
    // and deposits.
    ko_tsumo_total = ko_tsumo_oya + 2 * ko_tsumo_ko + deposits;

    list_display_names();
}

void HandScore::list_display_names() {
    yaku_found.clear();
    yaku_found.reserve(yaku_flag.count());
    for (int slot = 0; slot < Yaku::COUNT; ++slot) {
        if (!yaku_flag[slot]) continue;
        const Yaku& yaku = Yaku::of(static_cast<Yaku::Slot>(slot));
        std::string& name = yaku_found.emplace_back(yaku.display_name);
        // The map has the default comparator, which takes only std::string keys, hence the
        // conversion.
        const auto entry = yakus.find(std::string(yaku.protocol_name));
        // A slot can be flagged without an entry, as Dora is when only ura dora count. Then, and
        // for a yakuman, the name stands without a number.
        if (entry != yakus.end() && yaku.closed_han != YAKUMAN_HAN) {
            name.append(" ").append(std::to_string(entry->second));
        }
    }
}

std::vector<std::vector<std::string>> HandScore::Get_Yakus() const {
    std::vector<std::vector<std::string>> pairs;
    pairs.reserve(yakus.size());
    for (const auto& [name, value] : yakus) pairs.push_back({name, std::to_string(value)});
    return pairs;
}

}  // namespace mahjong
