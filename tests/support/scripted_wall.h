// Walls and seat orders laid out by a test. Link `scripted_game`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/dealing.h"
#include "support/tile_notation.h"

namespace support {

// All in the notation of tiles(). Whatever is left out, or written "?", is filled with the unused
// tiles in a fixed, scattered order.
struct WallScript {
    std::array<std::string, mahjong::SEAT_COUNT> hands{};
    std::string draws{};       // from the dealer's first on, replacement draws included
    std::string indicators{};  // as they are turned: the dora, one for each kan, then the ura
    std::string last_draws{};  // ending with the last tile of the wall
};

// Throws std::invalid_argument if the script uses a tile too often.
mahjong::Wall scripted_wall(const WallScript& script, bool aka = true);

// One script for each hand; the hands after them get the empty script. The players are seated in
// the order of `names`, and those not named after them, in the order in which they were given.
mahjong::Dealing scripted_dealing(std::vector<WallScript> hands,
                                  std::vector<std::string> names = {});

}  // namespace support
