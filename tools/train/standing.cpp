#include "train/standing.h"

#include <algorithm>
#include <cmath>

#include "train/odds.h"

namespace train {

using mahjong::SEAT_COUNT;

Standing::Standing(const mahjong::Table& table, int seat, bool over) : seat_(seat) {
    constexpr int HANDS = 2 * SEAT_COUNT;
    const int played = SEAT_COUNT * table.bakaze->number + *table.kyoku - 1;
    const int hands_left = over ? 0 : std::max(HANDS - played, 1);
    for (int other = 0; other < SEAT_COUNT; ++other) {
        scores_[other] = static_cast<float>(table.seat(other).score);
    }
    for (int hand = 0; hand < hands_left; ++hand) {
        scores_[(table.oya + hand) % SEAT_COUNT] += odds::KEEPING_THE_DEAL;
    }
    // A lead drifts like a random walk. Some blur is left at the end, because the network cannot
    // see the scores and a sharp step would only be noise to it.
    spread_ = 4000 * std::sqrt(static_cast<float>(hands_left) + 0.3f);
}

float Standing::outlook() const {
    float beaten = 0;
    for (int other = 0; other < SEAT_COUNT; ++other) {
        if (other == seat_) continue;
        beaten += 1 / (1 + std::exp((scores_[other] - scores_[seat_]) / spread_));
    }
    return beaten;
}

float Standing::stakes() const {
    Standing better = *this;
    Standing worse = *this;
    better.scores_[seat_] += 2 * USUAL_WIN;
    worse.scores_[seat_] -= 2 * USUAL_WIN;
    return std::max((better.outlook() - worse.outlook()) / 3, 0.1f);
}

Standing Standing::after_paying(int winner, int points) const {
    Standing after = *this;
    after.scores_[seat_] -= static_cast<float>(points);
    after.scores_[winner] += static_cast<float>(points);
    return after;
}

}  // namespace train
