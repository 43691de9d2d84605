// The reward of training: how a hand changes the place that a seat can expect to finish in.
#pragma once

#include <array>

#include "game/table.h"

namespace train {

class Standing {
public:
    static constexpr float USUAL_WIN = 5000;

    // At the start of a hand or, with `over`, at the end of the game.
    Standing(const mahjong::Table& table, int seat, bool over = false);

    // The number of seats that this one can expect to beat.
    float outlook() const;
    // What a usual win is worth to it now: much in a close last hand, little with a long lead.
    float stakes() const;

    Standing after_paying(int winner, int points) const;

private:
    std::array<float, mahjong::SEAT_COUNT> scores_{};
    int seat_;
    float spread_;
};

}  // namespace train
