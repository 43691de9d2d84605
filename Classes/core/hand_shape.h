// Quick tests on the concealed tiles of a hand, counted by kind. They allocate nothing and give
// the same answers as ShantenAnalysis and TenpaiAnalysis: use them where only the answer matters.
#pragma once

#include <array>
#include <bitset>
#include <span>

#include "core/pai.h"

namespace mahjong {

// The number of tiles of each kind, indexed by Pai::id.
using PaiCounts = std::array<int, NUM_KINDS>;
// A set of kinds, indexed by Pai::id.
using KindSet = std::bitset<NUM_KINDS>;

inline constexpr std::array<int, 13> TERMINAL_AND_HONOR_IDS{0,  8,  9,  17, 18, 26, 27,
                                                            28, 29, 30, 31, 32, 33};

// A red five counts as its plain kind; hidden tiles are left out.
PaiCounts count_kinds(std::span<const Pai> pais);

// Shanten numbers of the two special forms: -1 is complete, 0 is ready.
int seven_pairs_shanten(const PaiCounts& counts);
int thirteen_orphans_shanten(const PaiCounts& counts);

// Whether the tiles are sets and one pair, with nothing left over.
bool is_complete_normal(const PaiCounts& counts);

// Whether 3n+2 tiles are complete in any of the three forms.
bool is_complete(const PaiCounts& counts);

// Whether the smallest shanten number is at most 0: 3n+1 tiles have a wait, or 3n+2 tiles have
// a discard that leaves one.
bool is_ready(const PaiCounts& counts);

// The kinds that complete 3n+1 tiles; none when they are not ready or of another number.
// A kind that the hand holds four times is a wait when a fifth tile would make the pair.
KindSet waits(const PaiCounts& counts);

}  // namespace mahjong
