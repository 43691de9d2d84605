/*
 * Turns a game's events into running totals for one seat. count_event sorts each event by type: a
 * win goes to count_win, which passes the seat's own wins on to count_own_win and books deal-ins
 * itself, while the seat's other actions go to count_own_action. The open_hand flag links the
 * events of one hand: a call sets it, a win reads it to classify itself, and the end of the hand
 * counts and clears it. Events must therefore arrive in the order of play.
 */
#include "game/seat_statistics.h"

#include "game/action_type.h"
#include "game/wall.h"

namespace mahjong {
namespace {

// A yaku that can be worth different han has one key for each value, as "honiso2" and "honiso3".
// The list only sets the starting zeros: count_yakus would add a key that is not here.
constexpr const char* YAKU_KEYS[] = {"tenho40",         "chiho40",        "kokushimuso40",
                                     "kokushimuso1340", "churenpoton40",  "churenpoton940",
                                     "daisushi40",      "shosushi40",     "suankotanki40",
                                     "suanko40",        "daisangen40",    "chinroto40",
                                     "ryuiso40",        "sukantsu40",     "tsuiso40",
                                     "sankantsu2",      "reach1",         "double_reach2",
                                     "ippatsu1",        "tanyaochu1",     "pinfu1",
                                     "ipeko1",          "sananko2",       "toitoiho2",
                                     "sanshokudoko2",   "ryanpeko3",      "chitoitsu2",
                                     "honroto2",        "haku1",          "hatsu1",
                                     "chun1",           "bakaze1",        "jikaze1",
                                     "shosangen2",      "haiteiraoyue1",  "hoteiraoyui1",
                                     "chankan1",        "rinshankaiho1",  "menzenchin_tsumoho1",
                                     "sanshokudojun1",  "sanshokudojun2", "ikkitsukan1",
                                     "ikkitsukan2",     "honchantaiyao1", "honchantaiyao2",
                                     "junchantaiyao2",  "junchantaiyao3", "honiso2",
                                     "honiso3",         "chiniso5",       "chiniso6",
                                     "nagashimangan5",  "dora",           "akadora",
                                     "uradora"};

void count_yakus(SeatStatistics& stats, const Action& hora) {
    for (const std::vector<std::string>& yaku : hora.yakus.value()) {
        const std::string& name = yaku.at(0);
        const std::string& han = yaku.at(1);
        if (name == "dora" || name == "uradora" || name == "akadora") {
            // Dora add their han instead of counting once: {"dora", "3"} adds 3 to "dora", while
            // {"pinfu", "1"} adds 1 to "pinfu1".
            stats.yaku_counts[name] += std::stoi(han);
        } else {
            ++stats.yaku_counts[name + han];
        }
    }
}

void count_own_win(SeatStatistics& stats, const Action& hora, const Seat& seat) {
    // A win by own draw names the winner as its own target. This one test picks both the score sum
    // and the counter below.
    const bool tsumo = hora.target.value() == seat.id;
    ++stats.winning_kyoku_count;
    ++stats.agari_pai_counts[hora.pai.value().toString()];
    (tsumo ? stats.tsumo_scores_sum : stats.ron_scores_sum) += hora.deltas.value().at(seat.id);
    // The yaku list cannot tell: it leaves "reach" out of a double riichi and of a yakuman.
    if (seat.reach()) {
        ++(tsumo ? stats.reach_tsumo_count : stats.reach_ron_count);
    } else if (stats.open_hand) {
        // A seat whose only call is a concealed kan does not get here, as that kan leaves
        // open_hand unset; its win counts as damaten.
        ++(tsumo ? stats.open_tsumo_count : stats.open_ron_count);
    } else {
        ++(tsumo ? stats.damaten_tsumo_count : stats.damaten_ron_count);
    }
    count_yakus(stats, hora);
}

void count_win(SeatStatistics& stats, const Action& hora, const Seat& seat) {
    if (hora.actor.value() == seat.id) return count_own_win(stats, hora, seat);
    ++stats.not_winning_kyoku_count;
    // When another seat wins by its own draw, the target is that seat, so the hand counts as not
    // won but not as a deal-in.
    if (hora.target.value() != seat.id) return;
    ++stats.hoju_ritsu_count;
    stats.hoju_ten_kyoku_sum += hora.hora_points.value();
    ++stats.hoju_pai_counts[hora.pai.value().toString()];
}

void count_own_action(SeatStatistics& stats, ActionType type) {
    if (type == ActionType::Chi) ++stats.chi_count;
    if (type == ActionType::Pon) ++stats.pon_count;
    if (type == ActionType::Daiminkan) ++stats.daiminkan_count;
    if (type == ActionType::Kakan) ++stats.kakan_count;
    if (type == ActionType::Ankan) ++stats.ankan_count;
    if (type == ActionType::ReachAccepted) ++stats.reach_count;
    // A concealed kan is counted above but keeps the hand closed, so it must not set the flag.
    if (is_call(type) && type != ActionType::Ankan) stats.open_hand = true;
}

}  // namespace

SeatStatistics::SeatStatistics() {
    for (const char* key : YAKU_KEYS) yaku_counts[key] = 0;
    // The wall repeats tiles, which merely sets the same key to zero again. Passing true brings in
    // the red fives.
    for (const Pai& pai : ordered_wall(true)) agari_pai_counts[pai.toString()] = 0;
    hoju_pai_counts = agari_pai_counts;
}

// Wins and draws concern the seat whoever acts, so their types are tested before the actor.
void SeatStatistics::count_event(const Action& event, const Seat& seat) {
    const ActionType type = type_of(event);
    if (type == ActionType::Hora) {
        count_win(*this, event, seat);
    } else if (type == ActionType::Ryukyoku && event.reason == "fanpai") {
        ++ryukyoku_count;
        if (event.tenpais.value().at(seat.id)) ++tenpai_count;
    } else if (type == ActionType::EndKyoku) {
        // However many calls a hand had, it counts once: two pons add 2 to pon_count but 1 here.
        // The flag is cleared only now because the win before it still needed it.
        if (open_hand) ++open_hand_count;
        open_hand = false;
        ++kyouku_count;
    } else if (type == ActionType::EndGame) {
        final_score = event.scores.value().at(seat.id);
    } else if (event.actor == seat.id) {
        count_own_action(*this, type);
    }
}

}  // namespace mahjong
