// The `arena` command, for any program that has seat kinds of its own to offer.
#pragma once

#include <string>
#include <vector>

#include "arena/arena.h"

namespace arena {

// Throws std::invalid_argument, saying what is wrong.
Options parse_options(const std::vector<std::string>& arguments);

// Returns the exit status: 0, 1 if a game aborted or the run failed, 2 for bad arguments.
int run_command(const std::vector<std::string>& arguments, const SeatKinds& kinds);

}  // namespace arena
