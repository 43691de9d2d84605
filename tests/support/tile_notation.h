// Tiles as players write them. Link `tile_notation`.
#pragma once

#include <string_view>
#include <vector>

#include "core/pai.h"

namespace support {

// "123m 406p EEC", in which 0 is the red five. "?" is the hidden tile.
std::vector<mahjong::Pai> tiles(std::string_view text);

}  // namespace support
