// Where the tiles of the end-of-hand screen lie. Plain arithmetic.
#pragma once

#include "table/model/hand_result.h"
#include "table/model/layout.h"

namespace table {

// The screen is measured in rows of this height, from the top.
inline constexpr float kResultRow = 80 * kFullScale;

// The winner's hand along the top with the winning tile raised at its end, then the melds.
Placements layOutWinningHand(const HandResult& win);

// Five dora indicators to the left of the middle and five ura-dora indicators to the right.
Placements layOutIndicators(const HandResult& win, float y);

// One seat's hand and melds along its edge. A hand that is not ready lies face down.
Placements layOutDrawnHand(const HandResult& draw, int seat);

}  // namespace table
