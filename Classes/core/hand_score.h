// The scorer of a won hand: fill the inputs, call Run(), read the yaku, han, fu and payments.
// Tiles are given as the codes of tile_code.h. Bad input ends in a result code, never a throw.
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/tile_code.h"
#include "core/yaku.h"

namespace mahjong {

enum class MeldKind { None, Pon, Chi, ClosedKan, OpenKan, AddedKan, PonOneRed, PonTwoRed, ChiRed };

// One call of the winner.
struct MeldRow {
    MeldKind kind = MeldKind::None;
    int tile = 0;  // Plain code; the lowest tile of a chi.

    bool is_chi() const { return kind == MeldKind::Chi || kind == MeldKind::ChiRed; }
    bool is_kan() const {
        return kind == MeldKind::ClosedKan || kind == MeldKind::OpenKan ||
               kind == MeldKind::AddedKan;
    }
};

// The places of HandScore::rule.
struct Rule {
    enum Switch {
        RedFives,
        OpenTanyao,
        RoundUpMangan,  // 30 fu with 4 han is paid as a mangan.
        Honba1500,
        DoubleKokushi13,
        DoubleChuren9,
        DoubleDaisushi,
        DoubleSuankoTanki,
        COUNT
    };
};

enum class ScoreResult {
    NotRun = -1,
    Scored,
    BadTileCount,  // Not 14 tiles (a call counts 3), or more than four of a kind.
    BadWinningTile,
    NotComplete,
    NoWind,
    OpenReach,
    NoYaku,
};

class HandScore {
public:
    using CodeCounts = std::array<int, 50>;
    // Where the five dora and the five ura indicators start in `dora`.
    static constexpr int FIRST_DORA = 1, FIRST_URA = 6;

    // Input.

    CodeCounts tehai{};              // Concealed tiles with the winning one, by count_code().
    std::array<MeldRow, 5> fuuro{};  // Up to the first row of kind None.
    std::array<int, 11> dora{};      // Indicators, 0 for none. The first place is not read.
    std::array<bool, Rule::COUNT> rule{false, true};
    int jikaze = 0;
    int bakaze = 0;
    int honba = 0;
    int kyotaku = 0;
    int agari_hai = 0;  // The winning tile, a red five by its plain code.
    int extra_dora = 0;
    bool tsumo = false;
    bool tenho = false;
    bool chiho = false;
    bool reach = false;  // Also set for a double riichi.
    bool double_reach = false;
    bool ippatsu = false;
    bool chankan = false;
    bool rinshan = false;
    bool haitei = false;   // The last tile, drawn or discarded.
    bool nagashi = false;  // Nagashi mangan: no tile is looked at.

    // Output.

    ScoreResult result = ScoreResult::NotRun;
    int fu = 0;   // NO_FU for a yakuman and for nagashi mangan.
    int han = 0;  // 39 plus the number of yakuman for a hand that has any.
    bool mangan = false;

    // What one payer owes, repeat counters included.
    int oya_ron = 0, oya_tsumo = 0, ko_ron = 0, ko_tsumo_oya = 0, ko_tsumo_ko = 0;
    // What the winner receives, deposits included.
    int oya_ron_total = 0, ko_ron_total = 0, oya_tsumo_total = 0, ko_tsumo_total = 0;

    std::bitset<Yaku::COUNT> yaku_flag;
    std::map<std::string, int> yakus;     // Protocol name to han.
    std::vector<std::string> yaku_found;  // Display names with their han, in slot order.
    int dora_count = 0, ura_count = 0, aka_count = 0;
    int normal_syanten = 8, tiitoitu_syanten = 7, kokusi_syanten = 13;

    // Scores the hand. Clear the record before using it again.
    void Run();
    // Whether the hand has a yaku; dora alone are none.
    bool valid() const;
    void Clear();
    void Clear_WithoutRule();

    // The [name, han] pairs of a "hora" message, sorted by name.
    std::vector<std::vector<std::string>> Get_Yakus() const;
    const std::vector<std::string>& Get_Yakuname() const { return yaku_found; }

    // Whether the hand is open: it has a call other than a closed kan.
    bool Is_Fuuro() const;
    bool Is_FuuroWithoutAnkan() const { return Is_Fuuro(); }
    // The red fives in the hand and its calls.
    int Get_AkahaiSuu() const;

    // Writes the payments and the display names. Only a hand with NO_FU is paid as yakuman.
    void Decision_Score(int total_han, int total_fu);

    // Steps of Run() that also serve an unfinished hand; Tehai_Normalize() comes first.

    void Tehai_Normalize();
    // The number of tiles, a call counting 3; -1 when they cannot be tiles of one set.
    int Check_Haino() const;
    void NormalSyanten();
    void TiitoituSyanten();
    void KokusiSyanten();

private:
    // hand_score.cpp
    ScoreResult score();
    ScoreResult check_input();
    void score_thirteen_orphans();
    void score_seven_pairs();
    void score_normal();
    int Fuuro_Suu() const;
    std::span<const MeldRow> melds() const;
    void add_yaku(Yaku::Slot slot);
    void add_yaku(Yaku::Slot slot, int value);
    void add_yakuman(Yaku::Slot slot, bool doubled = false);

    // hand_score_yakuman.cpp
    void Chk_FirstTurnYakuman();
    bool Chk_NormalYakuman();
    bool Is_Kokusi13() const;
    bool Is_Tyuuren9() const;
    bool Is_Tyuuren() const;
    bool Is_SuuankouuTanki() const;
    bool Is_Suuankouu() const;
    bool Is_Ryuuiisou() const;
    bool Is_Tinroutou() const;
    bool Is_Daisuusii() const;
    bool Is_Syousuusii() const;
    bool Is_Tuuiisou() const;
    bool Is_Suukantu() const;
    bool Is_Daisangen() const;
    bool has_four_triplets_without_calls() const;

    // hand_score_yaku.cpp
    void Chk_SituationYaku();
    void Chk_TileYaku();
    void Chk_NotPatternYaku();
    void Chk_PatternYaku();
    bool Is_Honroutou() const;
    bool Is_Tinitu() const;
    bool Is_Honitu() const;
    bool Is_Tanyao() const;
    bool Is_Syousangen() const;
    bool Is_Sankantu() const;
    bool holds_only(bool (*allowed)(int tile)) const;
    bool holds_any(int first, int last) const;
    int suits_held() const;
    int kinds_held(int times, int first = 1, int last = code::RED) const;
    int kans() const;

    // hand_score_points.cpp
    void Chk_Dora();
    bool Is_Dora();
    bool Is_Akadora();
    int count_dora(int first_indicator) const;
    void list_display_names();

    CodeCounts tehai_work{};  // `tehai` with the red fives counted as plain ones.
    CodeCounts tehai_all{};   // `tehai_work` and the called tiles, a kan as three.
};

}  // namespace mahjong
