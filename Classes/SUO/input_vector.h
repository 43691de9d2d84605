// What every network of the neural player takes: 139 planes of 34 tile kinds by 4 cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mahjong {

inline constexpr std::size_t input_planes = 139;
inline constexpr std::size_t plane_kinds = 34;
inline constexpr std::size_t kind_cells = 4;
inline constexpr std::size_t plane_size = plane_kinds * kind_cells;
inline constexpr std::size_t input_size = input_planes * plane_size;

// Byte (plane * 34 + kind) * 4 + cell is 0 or 1.
using InputVector = std::array<std::uint8_t, input_size>;

}  // namespace mahjong
