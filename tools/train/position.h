// What the teacher knows when it values a hand: little more than the input planes show.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/action.h"
#include "core/hand_shape.h"
#include "game/table.h"

namespace train {

using mahjong::NUM_KINDS;
using mahjong::PaiCounts;
using ByKind = std::array<float, NUM_KINDS>;

// Three tiles of a winning hand. A kan counts as a triplet.
struct Set {
    std::uint8_t low = 0;  // The kind of its lowest tile.
    bool run = false;

    int tile(int place) const { return run ? low + place : low; }
    bool holds(int kind) const { return kind >= low && kind <= tile(2); }
};

struct Position {
    PaiCounts hand{};  // The concealed tiles.
    PaiCounts red{};   // The red fives among them.
    std::vector<Set> melds;
    int meld_dora = 0;
    bool open = false;

    PaiCounts unseen{};
    PaiCounts dora{};     // Han for each copy.
    PaiCounts yakuhai{};  // Han for a triplet.
    mahjong::KindSet discarded;

    int wall = 0;
    bool dealer = false;
    int pot = 0;  // Riichi sticks of this hand.
    int riichi_opponents = 0;
    float usual_risk = 0;  // The expected loss, in points, from discarding a tile just drawn.

    Position() = default;
    Position(const mahjong::Table& table, int seat);

    // After the own chi, pon or kan, and before the draw or discard that follows it.
    Position after(const mahjong::Action& call) const;

private:
    void add_meld(const std::vector<mahjong::Pai>& tiles);
    void count_dora(mahjong::Pai tile) { meld_dora += dora[tile.id] + tile.red; }
};

}  // namespace train
