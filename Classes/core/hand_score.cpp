// The scorer's record, its input checks and the order of its steps.
#include "core/hand_score.h"

#include <algorithm>

#include "core/syanten_search.h"

namespace mahjong {
namespace {

constexpr int WINNING_HAND_SIZE = 14;

bool is_wind(int tile) {
    return tile >= code::EAST && tile <= code::NORTH;
}

// Also guards the indexing by callers: a chi starts at 7 at the highest, so tile + 2 stays in its
// suit.
bool is_possible(const MeldRow& meld) {
    if (!code::is_tile(meld.tile)) return false;
    return !meld.is_chi() || (!code::is_honor(meld.tile) && code::rank(meld.tile) <= 7);
}

Syanten4HoraEstimator estimator(const HandScore::CodeCounts& counts) {
    return Syanten4HoraEstimator(std::span(counts).first<code::END>());
}

}  // namespace

void HandScore::Clear() {
    *this = HandScore();
}

void HandScore::Clear_WithoutRule() {
    // Copied first, because Clear() replaces the whole record, the rules included.
    const auto kept = rule;
    Clear();
    rule = kept;
}

void HandScore::Run() {
    result = score();
    // Any other result leaves the payments and display names untouched.
    if (result == ScoreResult::Scored) Decision_Score(han, fu);
}

bool HandScore::valid() const {
    auto real_yaku = yaku_flag;
    return real_yaku.reset(Yaku::Dora).reset(Yaku::Uradora).reset(Yaku::Akadora).any();
}

ScoreResult HandScore::score() {
    if (nagashi) {
        yaku_flag.set(Yaku::NagashiMangan);
        han = Yaku::of(Yaku::NagashiMangan).closed_han;
        fu = NO_FU;
        return ScoreResult::Scored;
    }
    if (const ScoreResult fault = check_input(); fault != ScoreResult::Scored) return fault;

    // A hand that is both seven pairs and two double sequences is worth more as the latter.
    if (kokusi_syanten == -1) {
        score_thirteen_orphans();
    } else if (normal_syanten == -1) {
        score_normal();
    } else {
        score_seven_pairs();
    }
    return han > 0 ? ScoreResult::Scored : ScoreResult::NoYaku;
}

// Returns the first fault met; Scored here only means that there was none. The order matters: the
// counts are normalized before they are added up, agari_hai has to be a tile before it serves as
// an index, and the three syanten values set here are what score() then branches on.
ScoreResult HandScore::check_input() {
    Tehai_Normalize();
    if (Check_Haino() != WINNING_HAND_SIZE) return ScoreResult::BadTileCount;
    if (!code::is_tile(agari_hai) || tehai_work[agari_hai] == 0) return ScoreResult::BadWinningTile;
    NormalSyanten();
    TiitoituSyanten();
    KokusiSyanten();
    if (std::min({normal_syanten, tiitoitu_syanten, kokusi_syanten}) != -1) {
        return ScoreResult::NotComplete;
    }
    if (!is_wind(bakaze) || !is_wind(jikaze)) return ScoreResult::NoWind;
    if ((reach || double_reach) && Is_FuuroWithoutAnkan()) return ScoreResult::OpenReach;
    return ScoreResult::Scored;
}

void HandScore::score_thirteen_orphans() {
    Chk_FirstTurnYakuman();
    if (Is_Kokusi13()) {
        add_yakuman(Yaku::Kokushi13, rule[Rule::DoubleKokushi13]);
    } else {
        add_yakuman(Yaku::Kokushi);
    }
}

void HandScore::score_seven_pairs() {
    Chk_FirstTurnYakuman();
    if (Is_Tuuiisou()) add_yakuman(Yaku::Tsuiso);
    // A yakuman stands alone: ordinary yaku and dora would raise han, which base_points() would
    // read as further yakuman.
    if (han > 0) return;

    // Fixed and not rounded: Chk_Fu() has no part in seven pairs.
    fu = 25;
    add_yaku(Yaku::Chitoitsu);
    Chk_SituationYaku();
    Chk_TileYaku();
    Chk_Dora();
}

void HandScore::score_normal() {
    if (Chk_NormalYakuman()) return;
    Chk_NotPatternYaku();
    Chk_PatternYaku();
    // Dora alone must not lift han above 0, or score() would not report NoYaku.
    if (han > 0) Chk_Dora();
}

void HandScore::Tehai_Normalize() {
    tehai_work = tehai;
    if (rule[Rule::RedFives]) {
        // Only the working copy changes; Get_AkahaiSuu() still finds the red fives in `tehai`.
        for (int suit = 0; suit < 3; ++suit)
            tehai_work[suit * 10 + 5] += tehai[code::RED_5M + suit];
    }
    tehai_all = tehai_work;
    for (const MeldRow& meld : melds()) {
        // Skipped to keep the index in range; Check_Haino() then rejects the hand.
        if (!is_possible(meld)) continue;
        // A chi at 12 adds 12, 13 and 14, while a pon or kan there adds 12 three times. A complete
        // hand thus totals 14 with or without kans.
        for (int i = 0; i < 3; ++i) ++tehai_all[meld.tile + (meld.is_chi() ? i : 0)];
    }
}

int HandScore::Check_Haino() const {
    if (!std::ranges::all_of(melds(), is_possible)) return -1;
    int tiles = 0;
    for (int tile = 0; tile < code::END; ++tile) {
        if (tehai_work[tile] < 0 || tehai_all[tile] > 4) return -1;
        tiles += tehai_all[tile];
    }
    return tiles;
}

void HandScore::NormalSyanten() {
    // Each call stands for a finished set, since tehai_work holds the concealed tiles only.
    normal_syanten = estimator(tehai_work).NormalSyanten(Fuuro_Suu());
}

void HandScore::TiitoituSyanten() {
    tiitoitu_syanten = estimator(tehai_work).TiitoituSyanten();
}

void HandScore::KokusiSyanten() {
    kokusi_syanten = estimator(tehai_work).KokusiSyanten();
}

std::span<const MeldRow> HandScore::melds() const {
    // Rows after the first None are ignored; without such a row the view covers all five.
    return {fuuro.begin(), std::ranges::find(fuuro, MeldKind::None, &MeldRow::kind)};
}

int HandScore::Fuuro_Suu() const {
    return static_cast<int>(melds().size());
}

bool HandScore::Is_Fuuro() const {
    return std::ranges::any_of(melds(), [](MeldRow m) { return m.kind != MeldKind::ClosedKan; });
}

void HandScore::add_yaku(Yaku::Slot slot) {
    add_yaku(slot, Yaku::of(slot).han(Is_Fuuro()));
}

void HandScore::add_yaku(Yaku::Slot slot, int value) {
    // Drops dora counts of 0 and yaku without value in an open hand, so callers need not test for
    // them.
    if (value <= 0) return;
    yaku_flag.set(slot);
    yakus.emplace(Yaku::of(slot).protocol_name, value);
    han += value;
}

void HandScore::add_yakuman(Yaku::Slot slot, bool doubled) {
    yaku_flag.set(slot);
    yakus.emplace(Yaku::of(slot).protocol_name, YAKUMAN_HAN + doubled);
    // The first yakuman lifts han from 0 to YAKUMAN_HAN, or one higher if doubled, and further
    // ones add to that. base_points() turns the excess into multiples.
    han = std::max(han, YAKUMAN_HAN - 1) + 1 + doubled;
    fu = NO_FU;
}

}  // namespace mahjong
