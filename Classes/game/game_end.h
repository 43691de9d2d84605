// When a game is over by its scores. The referee rules by it, and the neural player foresees it.
#pragma once

#include <algorithm>
#include <vector>

#include "game/public_state.h"

namespace mahjong {

// A game goes into an extra round until somebody has this much.
inline constexpr int WINNING_SCORE = 30000;

// Whether no hand of the round `bakaze` is played at these scores: somebody is below zero, or the
// extra round after `last_wind` has a winner or is over.
inline bool scores_end_game(const std::vector<int>& scores, Pai bakaze, Pai last_wind) {
    const Pai extra_wind = next_pai(last_wind);
    return bakaze == next_pai(extra_wind) || std::ranges::any_of(scores, [&](int score) {
               return score < 0 || (bakaze == extra_wind && score >= WINNING_SCORE);
           });
}

}  // namespace mahjong
