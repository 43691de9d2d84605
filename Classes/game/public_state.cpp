/*
 * Folds the events of a game into the facts everybody can see. Each start_kyoku sets up the hand,
 * and later draws, calls and dora events adjust it, so events must be applied once each and in
 * order. Dora tiles are not stored but derived from the indicators on request.
 */
#include "game/public_state.h"

#include "game/action_type.h"

namespace mahjong {

void PublicState::apply(const Action& event) {
    current_action = event;
    // An event without an actor leaves the previous actor in place.
    if (event.actor) current_actor = *event.actor;

    const ActionType type = type_of(event);
    if (type == ActionType::StartKyoku) {
        bakaze = event.bakaze.value();
        kyoku = event.kyoku.value();
        honba = event.honba.value();
        oya = event.oya.value();
        // Set by the first hand only, so it outlasts every change of dealer.
        if (!chicha) chicha = oya;
        dora_markers = {event.dora_marker.value()};
        pipai = initial_pipai = DRAWS_PER_HAND;
        kan_count = 0;
        first_turn = true;
    } else if (type == ActionType::Tsumo) {
        --pipai;
        // The difference is the number of draws so far: four leave the first turn running, the
        // fifth ends it.
        if (initial_pipai - pipai > SEAT_COUNT) first_turn = false;
    } else if (is_call(type)) {
        first_turn = false;
        if (is_kan(type)) ++kan_count;
    } else if (type == ActionType::Dora) {
        dora_markers.push_back(event.dora_marker.value());
    }
}

std::vector<Pai> PublicState::doras() const {
    std::vector<Pai> tiles;
    tiles.reserve(dora_markers.size());
    for (const Pai& marker : dora_markers) tiles.push_back(next_pai(marker));
    return tiles;
}

Pai next_pai(const Pai& pai) {
    if (!pai.is_honor()) return {pai.type, (pai.number + 1) % 9};
    // Winds and dragons are two separate rings, so the last of each goes back to its own first
    // tile before the plain step by one is tried.
    if (pai == Pais::Pei) return Pais::Ton;
    if (pai == Pais::Chun) return Pais::Haku;
    return {pai.type, pai.number + 1};
}

}  // namespace mahjong
