// Hands for the tests and benchmarks of the core: written out, or made at random.
#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "core/hand_score.h"
#include "core/hand_shape.h"
#include "support/tile_notation.h"

namespace sample {

mahjong::PaiCounts counts(std::string_view notation);
std::vector<mahjong::Pai> tiles_of(const mahjong::PaiCounts& counts);

class RandomHands {
public:
    // Tiles drawn from a wall that holds only the given kinds.
    mahjong::PaiCounts dealt(int size, const std::vector<int>& kinds);
    // Sets and a pair of the given kinds, which must be enough to make them.
    mahjong::PaiCounts complete(int sets, const std::vector<int>& kinds);
    // A hand of 3n+1 or 3n+2 tiles: of one suit or of all, from freshly dealt to complete.
    mahjong::PaiCounts varied();
    // A complete hand with calls, dora and a situation, ready to be scored.
    mahjong::HandScore won();

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }
    int held_kind(const mahjong::PaiCounts& counts);
    void draw(mahjong::PaiCounts& counts, const std::vector<int>& kinds);
    const std::vector<int>& some_wall();

    std::mt19937 random_;
};

const std::vector<int>& all_kinds();

}  // namespace sample
