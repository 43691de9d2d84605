// Lists the winning hands within a given number of tiles of a hand.
#pragma once

#include <vector>

#include "train/goal.h"

namespace train {

// Every goal that lacks at least one tile and at most `limit`, none of them used up; appraised.
// Seven pairs are sought only among the kinds held.
std::vector<Goal> find_goals(const Position& position, int limit);

}  // namespace train
