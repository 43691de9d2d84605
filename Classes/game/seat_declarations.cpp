// Whether a seat is ready, and may declare riichi, a win or the nine-terminal draw.
#include "core/constants.h"
#include "core/hand_shape.h"
#include "game/scoring.h"
#include "game/seat.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

constexpr int KINDS_TO_ABORT = 9;

Action win_on(const Action& event, int winner) {
    return Action::Builder()
        .type("hora")
        .actor(winner)
        .target(event.actor.value())
        .pai(event.pai.value())
        .build();
}

}  // namespace

bool Seat::tenpai() const {
    return is_ready(count_kinds(tehais));
}

bool Seat::furiten() const {
    if (contains(tehais, HIDDEN_PAI)) return false;
    // A red five in the river makes a wait on the plain five furiten too, so compare kinds.
    const KindSet waited = waits(count_kinds(tehais));
    return std::ranges::any_of(anpais(), [&](const Pai& pai) { return waited.test(pai.id); });
}

bool Seat::can_reach(const PublicState& table) const {
    const bool closed =
        std::ranges::all_of(furos, [](const Furo& furo) { return furo.type == "ankan"; });
    // The seat must be due to draw once more.
    return is_own_draw(table.current_action) && closed && !reach() && table.pipai >= SEAT_COUNT &&
           score >= RIICHI_STICK && tenpai();
}

bool Seat::can_hora(const PublicState& table) const {
    const Action& event = table.current_action;
    const bool ron = is_offered_tile(event);
    if (!ron && !is_own_draw(event)) return false;

    PaiCounts counts = count_kinds(tehais);
    if (ron) ++counts.at(event.pai.value().id);
    if (!is_complete(counts) || (ron && furiten())) return false;
    return get_hora(table, *this, win_on(event, id), event).valid();
}

bool Seat::can_ryukyoku(const PublicState& table) const {
    return table.first_turn && is_own_draw(table.current_action) &&
           std::ranges::count_if(distinct(tehais), &Pai::is_terminal_or_honor) >= KINDS_TO_ABORT;
}

std::vector<Action> Seat::possible_actions(const PublicState& table) const {
    std::vector<Action> actions;
    if (can_hora(table)) actions.push_back(win_on(table.current_action, id));
    if (can_reach(table)) actions.push_back(create_action(Action::Builder().type("reach").build()));
    if (can_ryukyoku(table)) {
        actions.push_back(
            create_action(Action::Builder().type("ryukyoku").reason("kyushukyuhai").build()));
    }
    for (Action& call : possible_furo_actions(table)) actions.push_back(std::move(call));
    return actions;
}

}  // namespace mahjong
