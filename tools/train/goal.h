// A winning hand that the teacher may aim for, and a quick estimate of what it would score.
// The teacher prices thousands of them for one decision, too many for the scorer; so fu are
// rounded to the usual, and the rare yaku and the yakuman are left out.
#pragma once

#include <array>
#include <cstdint>

#include "train/position.h"

namespace train {

struct Goal {
    std::array<std::uint8_t, NUM_KINDS> tiles{};  // Without the melds already called.
    std::array<Set, 4> sets{};                    // With them, and they come first.
    std::uint8_t pair = 0;
    bool seven_pairs = false;  // Then `sets` and `pair` mean nothing.
    int missing = 0;           // How many of its tiles the hand lacks.

    // Set by appraise().
    int closed_han = 0;  // Without pinfu, concealed triplets, riichi and the self-draw.
    int open_han = 0;
    int dora = 0;
    bool pinfu_shape = false;

    void appraise(const Position& position);
};

enum class Stance { Open, Closed, Riichi };

struct Win {
    int tile;
    Stance stance;
    bool self_drawn;
};

// The han of a win, dora included; 0 without a yaku.
int han(const Goal& goal, Win win);

// The points of a win, with a riichi's average luck; 0 without a yaku.
float points(const Goal& goal, const Position& position, Win win);

}  // namespace train
