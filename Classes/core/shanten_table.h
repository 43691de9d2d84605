// The format of the package file "data", which tools/shanten_table writes and Shanten reads.
//
// A suit's nine tile counts, read as a base-5 number with the 1 as the lowest digit, are its key.
// The file holds one little-endian 16-bit record for each key, padded to 4,000,000 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mahjong::shanten_table {

inline constexpr std::array<int, 10> powers{1,    5,     25,    125,    625,
                                            3125, 15625, 78125, 390625, 1953125};
inline constexpr int NUM_KEYS = powers.back();
inline constexpr std::size_t FILE_SIZE = 4'000'000;

// One way to split tiles into complete sets and partial sets (two tiles that lack a third).
struct Split {
    int sets = 0;
    int partials = 0;

    friend constexpr Split operator+(Split a, Split b) {
        return {a.sets + b.sets, a.partials + b.partials};
    }
};

// Two splits of one suit; which is better depends on the rest of the hand.
using Record = std::array<Split, 2>;

// Half a record: the sets in the low four bits, the partial sets in the high four.
constexpr std::uint8_t pack(Split split) {
    return static_cast<std::uint8_t>(split.sets | split.partials << 4);
}
constexpr Split unpack(std::uint8_t byte) {
    return {byte & 0xF, byte >> 4};
}

}  // namespace mahjong::shanten_table
