// The ways a hand ends, and what each pays.
#include <algorithm>

#include "core/constants.h"
#include "game/action_type.h"
#include "game/active_game.h"
#include "game/scoring.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

// The whole sum that changes hands at an exhausted draw, not each seat's share.
constexpr int NOTEN_PAYMENT = 3000;
// With more wins than this on one tile, the hand is drawn instead of paid.
constexpr std::size_t MAX_WINNERS = 2;

// A hand that is not shown keeps its number of tiles, each replaced by the hidden one.
std::vector<Pai> hand_as_shown(const Seat& seat, bool shown) {
    return shown ? seat.tehais : std::vector<Pai>(seat.tehais.size(), HIDDEN_PAI);
}

// One ready seat gets 3000 and the others pay 1000 each; with two it is 1500 either way; with
// three each gets 1000 and the last pays 3000. If none or all are ready nobody pays, and the early
// return also keeps both divisions away from zero.
std::vector<int> noten_deltas(const std::vector<bool>& tenpais) {
    const int ready = static_cast<int>(std::ranges::count(tenpais, true));
    std::vector<int> deltas(SEAT_COUNT);
    if (ready == 0 || ready == SEAT_COUNT) return deltas;
    for (int index = 0; index < SEAT_COUNT; ++index) {
        deltas[index] =
            tenpais[index] ? NOTEN_PAYMENT / ready : -NOTEN_PAYMENT / (SEAT_COUNT - ready);
    }
    return deltas;
}

bool all_in_reach(const Players& players) {
    return std::ranges::all_of(players, [](const auto& player) { return player->reach(); });
}

// Comparing whole discard lists with a first list of length one shows that each seat has discarded
// exactly once, and the same wind.
bool all_discarded_one_wind(const Players& players) {
    const std::vector<Pai>& first = players.front()->sutehais;
    return first.size() == 1 && contains(Pais::FONPAIS(), first.front()) &&
           std::ranges::all_of(players,
                               [&](const auto& player) { return player->sutehais == first; });
}

// Four kans in a single hand do not abort the game's hand; check_ryukyoku draws only when they are
// spread over several seats.
bool one_holds_all_kans(const Players& players) {
    return std::ranges::any_of(players, [](const auto& player) {
        return std::ranges::count_if(player->furos, &Furo::kan) == MAX_KANS;
    });
}

}  // namespace

// Needs at least one answer, all of the same type, which choose_actions ensures by keeping one
// priority. The seats collected here are the ones whose hands a draw reveals: the three winners,
// or the one who declared.
void ActiveGame::process_ending(std::vector<Action> answers) {
    const bool wins = type_of(answers.front()) == ActionType::Hora;
    if (wins && answers.size() <= MAX_WINNERS) return process_hora(std::move(answers));
    std::vector<int> seats;
    seats.reserve(answers.size());
    for (const Action& answer : answers) seats.push_back(answer.actor.value());
    process_ryukyoku(wins ? "sanchaho" : "kyushukyuhai", seats);
}

void ActiveGame::process_hora(std::vector<Action> wins) {
    // The winner nearest after the discarder is paid first, and alone gets honba and sticks.
    std::ranges::sort(wins, {}, [](const Action& win) { return distance(win.actor, win.target); });
    // A copy: by the second win the table's latest event is the first win.
    const Action answered = previous_action.value();
    int counters = honba.value();
    bool renchan = false;
    for (const Action& win : wins) {
        do_action(hora_event(win, answered, counters));
        // Clearing both after the first win leaves nothing extra for a second winner, and clears
        // the table's sticks for the next hand. It must follow do_action, since hora_event reads
        // kyotaku.
        counters = kyotaku = 0;
        // The dealer keeps the deal if any of the winners is the dealer, whatever the order of
        // payment.
        renchan = renchan || win.actor == oya;
    }
    update_oya(renchan, false);
}

// Takes the answered event by value because it adds the ura indicators to it before scoring. It
// changes nothing on the table; the caller's do_action applies the scores.
Action ActiveGame::hora_event(const Action& win, Action answered, int counters) const {
    const Seat& winner = seat(win.actor.value());
    // One ura indicator for each dora indicator turned, and none unless the winner is in reach.
    // With two turned, the last two tiles of wanpai are used; with none, the event carries an
    // empty list.
    const std::size_t ura_count = winner.reach() ? dora_markers.size() : 0;
    answered.uradora_markers.emplace(wanpai.end() - ura_count, wanpai.end());
    const HandScore score = get_hora(win, answered);
    if (!score.valid()) throw "no yaku";

    const std::vector<int> deltas = hora_deltas(score, win, oya, counters, kyotaku);
    return win.merge(Action::Builder()
                         .hora_tehais(winner.tehais)
                         .uradora_markers(*answered.uradora_markers)
                         .yakus(score.Get_Yakus())
                         .fu(score.fu)
                         .fan(score.han)
                         .hora_points(hora_points(score, winner.id == oya))
                         .deltas(deltas)
                         .scores(get_scores(deltas))
                         .build());
}

// The live wall has run out. Only ready hands are shown, and the dealer keeps the deal if ready.
// Honba rises in both cases, and the sticks stay on the table.
void ActiveGame::process_fanpai() {
    std::vector<bool> tenpais;
    std::vector<std::vector<Pai>> hands;
    for (const auto& player : players) {
        tenpais.push_back(player->tenpai());
        hands.push_back(hand_as_shown(*player, tenpais.back()));
    }
    do_action(ryukyoku_event("fanpai", tenpais, hands, noten_deltas(tenpais)));
    update_oya(tenpais[oya], true);
}

// Ends a hand in an abortive draw: no points move, the dealer stays and honba rises. A shown hand
// counts as ready, except for kyushukyuhai, where the declarer shows a hand without claiming to be
// ready.
void ActiveGame::process_ryukyoku(const std::string& reason, const std::vector<int>& shown_seats) {
    const bool declared = reason == "kyushukyuhai";
    std::vector<bool> tenpais;
    std::vector<std::vector<Pai>> hands;
    for (const auto& player : players) {
        const bool shown = std::ranges::count(shown_seats, player->id) > 0;
        tenpais.push_back(shown && !declared);
        hands.push_back(hand_as_shown(*player, shown));
    }
    Action event = ryukyoku_event(reason, tenpais, hands, std::vector<int>(SEAT_COUNT));
    // This is the only such draw that a single seat causes, so the event names that seat as its
    // actor.
    if (declared) event.actor = shown_seats.front();
    do_action(event);
    update_oya(true, true);
}

Action ActiveGame::ryukyoku_event(const std::string& reason, const std::vector<bool>& tenpais,
                                  const std::vector<std::vector<Pai>>& hands,
                                  const std::vector<int>& deltas) const {
    return Action::Builder()
        .type("ryukyoku")
        .reason(reason)
        .tenpais(tenpais)
        .tehais(hands)
        .deltas(deltas)
        .scores(get_scores(deltas))
        .build();
}

// mota calls this after a discard that nobody won, and after any riichi on it has been accepted.
// True means the draw has been played out and the next hand prepared, so the caller must drop any
// pending call. The first case that fits gives the reason.
bool ActiveGame::check_ryukyoku() {
    if (all_in_reach(players)) {
        process_ryukyoku("suchareach", {0, 1, 2, 3});
    } else if (first_turnf() && all_discarded_one_wind(players)) {
        process_ryukyoku("sufonrenta", {});
    } else if (kan_count == MAX_KANS && !one_holds_all_kans(players)) {
        process_ryukyoku("sukaikan", {});
    } else {
        return false;
    }
    return true;
}

}  // namespace mahjong
