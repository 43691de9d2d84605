// A seat that may give any legal answer. It favours wins, kans and calls, and mostly keeps the
// tiles that go together, so that the referee's rare paths run.
#pragma once

#include <cstdint>
#include <random>

#include "game/player.h"

namespace arena {

class RandomSeat : public mahjong::Player {
public:
    explicit RandomSeat(std::uint64_t seed) : generator_(seed) {}

    mahjong::Action respond_to_action(const mahjong::Action& view) override;
    void close() override {}

private:
    bool chance(int percent) { return static_cast<int>(generator_() % 100) < percent; }
    bool takes(const mahjong::Action& offer);
    mahjong::Action discard(const mahjong::Action& view);

    std::mt19937_64 generator_;
    bool calls_freely_ = true;  // drawn anew for each hand: a closed hand can declare riichi
};

}  // namespace arena
