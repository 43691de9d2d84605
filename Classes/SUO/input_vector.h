// What every network of the neural player takes: 139 planes of 34 tile kinds by 4 cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pai.h"

namespace mahjong {

inline constexpr std::size_t INPUT_PLANES = 139;
inline constexpr std::size_t KIND_CELLS = 4;
inline constexpr std::size_t PLANE_SIZE = NUM_KINDS * KIND_CELLS;
inline constexpr std::size_t INPUT_SIZE = INPUT_PLANES * PLANE_SIZE;

// Byte (plane * 34 + kind) * 4 + cell is 0 or 1.
using InputVector = std::array<std::uint8_t, INPUT_SIZE>;

}  // namespace mahjong
