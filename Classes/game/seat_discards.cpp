// Which tiles a seat may discard.
#include "core/hand_shape.h"
#include "game/action_type.h"
#include "game/seat.h"
#include "game/tile_lists.h"

namespace mahjong {

std::vector<Pai> Seat::possible_dahais(const Action& action, const std::vector<Pai>& hand) const {
    // After riichi the hand may not change, so the tile just drawn is the sole choice. This test
    // must come first, or a plain draw would reach the general list below.
    if (reach() && is_own_draw(action)) return {action.pai.value()};

    std::vector<Pai> tiles = distinct(hand);
    if (type_of(action) == ActionType::Reach) {
        // A riichi declaration allows just those discards that leave a ready hand, so each
        // candidate is tried by taking one copy of it out.
        std::erase_if(tiles,
                      [&](const Pai& pai) { return !is_ready(count_kinds(without(hand, pai))); });
    } else {
        const std::vector<Pai> swaps = kuikae_dahais(action, hand);
        std::erase_if(tiles, [&](const Pai& pai) { return contains(swaps, pai); });
    }
    return tiles;
}

std::vector<Pai> Seat::possible_dahais(const PublicState& table) const {
    return possible_dahais(table.current_action, tehais);
}

std::vector<Pai> Seat::kuikae_dahais(const Action& action, const std::vector<Pai>& hand) const {
    const ActionType type = type_of(action);
    if (action.actor != id || (type != ActionType::Chi && type != ActionType::Pon)) return {};

    std::vector<Pai> tiles = distinct(hand);
    // The negated test keeps the barred tiles. After a chi using 4 and 5 of a suit, both 3 and 6
    // stay in the list, since either completes a run, while another 4 drops out.
    std::erase_if(tiles, [&](const Pai& pai) { return !is_kuikae(action.consumed.value(), pai); });
    return tiles;
}

std::vector<Pai> Seat::kuikae_dahais(const PublicState& table) const {
    return kuikae_dahais(table.current_action, tehais);
}

std::vector<Pai> Seat::possible_dahais_after_furo(const Action& furo) const {
    std::vector<Pai> rest = tehais;
    // Works on a copy, so a call can be judged before it is made and `tehais` stays as it is.
    for (const Pai& pai : furo.consumed.value()) rest = without(std::move(rest), pai);
    return possible_dahais(furo, rest);
}

std::vector<Pai> Seat::forbidden_dahais(const PublicState& table) const {
    const std::vector<Pai> allowed = possible_dahais(table);
    std::vector<Pai> tiles = distinct(tehais);
    std::erase_if(tiles, [&](const Pai& pai) { return contains(allowed, pai); });
    return tiles;
}

}  // namespace mahjong
