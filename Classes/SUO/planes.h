// The table as the networks see it from one seat, kept up to date event by event. The models are
// trained on exactly this layout:
//
//     0-39    rivers       10 steps of 4 seats      124      red fives in the own hand
//    40-79    melds        10 steps of 4 seats      125-128  own place
//    80-109   riichi       10 steps of 3 others     129-136  number of the hand
//   110-119   own hand     10 steps                 137      round wind
//   120-123   indicators    4 steps                 138      seat wind
//
// Seats count on from the own one. Step 0 is now, and each further step one draw of the dealer ago.
#pragma once

#include <memory>

#include "SUO/input_vector.h"
#include "core/action.h"
#include "game/table.h"

namespace mahjong {

class Planes {
public:
    Planes();
    ~Planes();

    // Forgets the past if the event starts a hand or a game.
    void clean_plains(const Action& event);
    // Moves the history one step back.
    void shift_plains();
    // Rewrites the present from the table, as seat `me` sees it.
    void update_plains(const Table& table, int me);

    InputVector plains2flat() const;
    // What plains2flat would give once the tiles of a chi or pon had moved.
    InputVector update_temp_plains(const Action& candidate, int me) const;

private:
    struct Tensors;
    std::unique_ptr<Tensors> tensors_;
};

}  // namespace mahjong
