// The neural player as a seat of the arena.
#pragma once

#include <filesystem>

#include "arena/seat_kinds.h"

namespace arena {

// Plays with the five models in `folder`, or with the package's if that is empty. Each job loads
// its own copy of them, so that no job waits for another's inference.
SeatFactory suo_kind(std::filesystem::path folder = {});

}  // namespace arena
