/*
 * Keeps the public state and the four seats in step, and builds what each seat may be told.
 * update_state applies an event to the table first and then to the seats, so they already read the
 * new table. action_in_view copies the event, masks tiles in the copy and, on request, adds hints
 * worked out from the table's current event, so it has to be called after that event is applied.
 */
#include "game/table.h"

#include <algorithm>

#include "core/constants.h"
#include "game/action_type.h"
#include "game/scoring.h"

namespace mahjong {
namespace {

void hide_other_hands(std::vector<std::vector<Pai>>& hands, int own) {
    for (int index = 0; index < std::ssize(hands); ++index) {
        // Overwriting the tiles keeps the length of each hand, so a view still tells how many
        // tiles the others hold.
        if (index != own) std::ranges::fill(hands[index], HIDDEN_PAI);
    }
}

void add_hints(Action& view, const Seat& seat, const PublicState& table) {
    if (seat.is_own_draw(view) || seat.is_offered_tile(view)) {
        view.possible_actions = seat.possible_actions(table);
    } else if (seat.owes_discard(view)) {
        view.cannot_dahai = seat.forbidden_dahais(table);
    }
}

}  // namespace

void Table::update_state(const Action& event) {
    apply(event);
    const bool tells_seat_numbers = type_of(event) == ActionType::StartGame;
    for (int index = 0; index < SEAT_COUNT; ++index) {
        // A seat reads only its own tiles from an event, so no other needs a view made for it.
        if (tells_seat_numbers) {
            // Each seat learns its own number from the `id` in its view, so this event cannot be
            // shared between them.
            mutable_seat(index).update_state(*this, action_in_view(event, index, false),
                                             visibility(index));
        } else {
            mutable_seat(index).update_state(*this, event, visibility(index));
        }
    }
}

Action Table::action_in_view(const Action& event, int index, bool hints) const {
    Action view = event;
    switch (type_of(event)) {
        case ActionType::StartGame:
            view.id = index;
            break;
        case ActionType::StartKyoku:
            if (training_mode == 0) hide_other_hands(view.tehais.value(), index);
            break;
        case ActionType::Tsumo:
            // A seat always sees its own draw. The draws of others are shown in mode 1 alone.
            if (event.actor != index && training_mode != 1) view.pai = HIDDEN_PAI;
            break;
        default:
            break;
    }
    if (hints) add_hints(view, seat(index), *this);
    return view;
}

HandScore Table::get_hora(const Action& hora, const Action& answered) const {
    return mahjong::get_hora(*this, seat(hora.actor.value()), hora, answered);
}

std::array<int, SEAT_COUNT> Table::ranking() const {
    std::array<int, SEAT_COUNT> order = {0, 1, 2, 3};
    std::ranges::sort(order, [this](int a, int b) {
        if (seat(a).score != seat(b).score) return seat(a).score > seat(b).score;
        // Equal scores fall back to the distance from the first dealer: if seats 0 and 2 tie and
        // chicha is 2, seat 2 goes first.
        return distance(a, chicha) < distance(b, chicha);
    });
    return order;
}

std::vector<int> Table::get_scores(const std::vector<int>& deltas) const {
    std::vector<int> scores(SEAT_COUNT);
    // `at` throws if fewer than four deltas are given. The seats' own scores stay unchanged.
    for (int index = 0; index < SEAT_COUNT; ++index)
        scores[index] = seat(index).score + deltas.at(index);
    return scores;
}

}  // namespace mahjong
