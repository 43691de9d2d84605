// The five networks of the neural player, and what tells them apart.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mahjong {

// What the outputs mean:
//   Dahai            a score for each tile kind as the discard
//   Chi              0 pass; 1, 2, 3 call the tile as the lowest, middle or highest of its run
//   Pon, Kan, Reach  0 pass, 1 call
enum class NNType { Dahai, Chi, Pon, Kan, Reach };

// In the order of their files.
inline constexpr std::array ALL_NN_TYPES{NNType::Kan, NNType::Reach, NNType::Dahai, NNType::Pon,
                                         NNType::Chi};

struct NNTraits {
    std::string_view name;
    const char* file;
    std::size_t outputs;
};

constexpr NNTraits traits(NNType type) {
    constexpr std::array<NNTraits, ALL_NN_TYPES.size()> table{{
        {"Dahai", "c", 34},
        {"Chi", "e", 4},
        {"Pon", "d", 2},
        {"Kan", "a", 2},
        {"Reach", "b", 2},
    }};
    return table[static_cast<std::size_t>(type)];
}

}  // namespace mahjong
