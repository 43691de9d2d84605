// Which tiles a seat may discard.
#include "core/hand_shape.h"
#include "game/action_type.h"
#include "game/seat.h"
#include "game/tile_lists.h"

namespace mahjong {

std::vector<Pai> Seat::possible_dahais(const Action& action, const std::vector<Pai>& hand) const {
    if (reach() && is_own_draw(action)) return {action.pai.value()};

    std::vector<Pai> tiles = distinct(hand);
    if (type_of(action) == ActionType::Reach) {
        std::erase_if(tiles,
                      [&](const Pai& pai) { return !is_ready(count_kinds(without(hand, pai))); });
    } else {
        const std::vector<Pai> swaps = kuikae_dahais(action, hand);
        std::erase_if(tiles, [&](const Pai& pai) { return contains(swaps, pai); });
    }
    return tiles;
}

std::vector<Pai> Seat::possible_dahais(const TableState& table) const {
    return possible_dahais(table.current_action, tehais);
}

// Swap calling: no tile that would make a set with the two consumed ones may be discarded.
std::vector<Pai> Seat::kuikae_dahais(const Action& action, const std::vector<Pai>& hand) const {
    const ActionType type = type_of(action);
    if (action.actor != id || (type != ActionType::Chi && type != ActionType::Pon)) return {};

    const std::vector<Pai> consumed = sorted(action.consumed.value());
    const Pai& base = consumed.at(0);
    const bool open_ended = consumed.at(1).number == base.number + 1;
    const auto completes_set = [&](int offset) {
        if (type == ActionType::Pon) return offset == 0;
        return open_ended ? offset == -1 || offset == 2 : offset == 1;
    };

    std::vector<Pai> tiles = distinct(hand);
    std::erase_if(tiles, [&](const Pai& pai) {
        return pai.type != base.type || !completes_set(pai.number - base.number);
    });
    return tiles;
}

std::vector<Pai> Seat::kuikae_dahais(const TableState& table) const {
    return kuikae_dahais(table.current_action, tehais);
}

std::vector<Pai> Seat::possible_dahais_after_furo(const Action& furo) const {
    std::vector<Pai> rest = tehais;
    for (const Pai& pai : furo.consumed.value()) rest = without(std::move(rest), pai);
    return possible_dahais(furo, rest);
}

std::vector<Pai> Seat::forbidden_dahais(const TableState& table) const {
    const std::vector<Pai> allowed = possible_dahais(table);
    std::vector<Pai> tiles = distinct(tehais);
    std::erase_if(tiles, [&](const Pai& pai) { return contains(allowed, pai); });
    return tiles;
}

}  // namespace mahjong
