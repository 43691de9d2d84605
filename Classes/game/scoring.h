// The bridge from a win at the table to the hand scorer, and from its result to the payments.
#pragma once

#include <vector>

#include "core/action.h"
#include "core/hand_score.h"
#include "game/public_state.h"
#include "game/seat.h"

namespace mahjong {

// Scores the "hora" answer of `winner` to the event `answered`. Ura indicators count when that
// event carries them and the winner is in riichi. A hand without a yaku is not valid().
HandScore get_hora(const PublicState& table, const Seat& winner, const Action& hora,
                   const Action& answered);

// What the winner gets for the hand itself, without repeat counters and sticks.
int hora_points(const HandScore& score, bool dealer);

// Each seat's gain or loss from the win `hora`, with repeat counters and riichi sticks.
std::vector<int> hora_deltas(const HandScore& score, const Action& hora, int oya, int honba,
                             int kyotaku);

}  // namespace mahjong
