// A seat of the neural player's mirror, and the decision that the own seat makes.
#pragma once

#include <cstddef>
#include <span>

#include "core/action.h"
#include "game/seat.h"

namespace mahjong {

class SGame;

// The mirror's seats follow the referee's own rules, so no answer that they allow is rejected.
using SPlayer = Seat;

class ReplayPlayer : public SPlayer {
public:
    ~ReplayPlayer();

    // The answer to the event that `game` has just applied. `view` carries the legal answers.
    // Changes nothing in the game but its dahai_scores.
    Action respond_to_action(const Action& view, SGame& game) const;
};

// The index of the first maximum.
std::size_t argmax(std::span<const float> scores);

// The chi on offer for output 1, 2 or 3 of the chi network, or null. Of two that differ only in a
// red five, it is the one that uses it.
const Action* offered_chi(const Action& view, std::size_t shape);

}  // namespace mahjong
