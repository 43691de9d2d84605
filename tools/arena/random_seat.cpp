/*
 * Answers a view by chance, weighted towards sensible play. The offers are tried in random order,
 * and the first that passes its draw is taken; if none does, the seat discards when it has to and
 * otherwise passes. All chance comes from the seat's own generator, so the same seed and views
 * give the same answers.
 */
#include "arena/random_seat.h"

#include <algorithm>

#include "core/hand_shape.h"
#include "game/action_type.h"
#include "game/tile_lists.h"

namespace arena {
namespace {

using namespace mahjong;

// How well `pai` goes with the rest of the hand.
int support(const std::vector<Pai>& hand, const Pai& pai) {
    int total = 0;
    for (const Pai& other : hand) {
        if (other.type != pai.type) continue;
        const int gap = std::abs(other.number - pai.number);
        // An equal tile adds 3, a neighbour 2, a gap of two 1. For the 5 in 457 that is 3 + 2 + 1
        // = 6; the tile itself counts, but equally for each candidate.
        if (gap == 0 || (gap <= 2 && !pai.is_honor())) total += 3 - gap;
    }
    return total;
}

}  // namespace

Action RandomSeat::respond_to_action(const Action& view) {
    if (view.is("start_kyoku")) calls_freely_ = chance(50);
    if (view.possible_actions) {
        std::vector<Action> offers = *view.possible_actions;
        // Any order, but a win first.
        const bool can_win = !offers.empty() && offers.front().is("hora");
        // can_win serves as an offset of 0 or 1, which keeps a win in front.
        std::shuffle(offers.begin() + can_win, offers.end(), generator_);
        for (const Action& offer : offers) {
            if (takes(offer)) return offer;
        }
    }
    return is_own_draw(view) || owes_discard(view) ? discard(view) : none_action();
}

bool RandomSeat::takes(const Action& offer) {
    const ActionType type = type_of(offer);
    if (type == ActionType::Chi) return chance(calls_freely_ ? 25 : 1);
    if (type == ActionType::Pon) return chance(calls_freely_ ? 80 : 1);
    return chance(90);
}

Action RandomSeat::discard(const Action& view) {
    std::vector<Pai> tiles = possible_dahais(view, tehais);
    std::shuffle(tiles.begin(), tiles.end(), generator_);
    const auto loosest = std::ranges::min_element(tiles, {}, [this](const Pai& pai) {
        // False sorts before true, so a discard that leaves the hand ready comes first, and
        // support decides among equals.
        return std::pair(!is_ready(count_kinds(without(tehais, pai))), support(tehais, pai));
    });
    const Pai pai = chance(5) ? tiles.at(0) : *loosest;
    // After a call there is no drawn tile, whatever stands last in the hand.
    const bool just_drawn = !is_call(type_of(view)) && pai == tehais.back();
    return discard_action(pai, just_drawn && (reach() || chance(90)));
}

}  // namespace arena
