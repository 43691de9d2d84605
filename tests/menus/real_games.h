// Fills the database the way that play does: whole games on the local server, rated and logged.
#pragma once

#include <string>
#include <vector>

#include "core/action.h"

namespace support {

using GameLog = std::vector<mahjong::Action>;

// `name` becomes the own player and meets the three local opponents; Siskin decides for all four.
// The walls are the same at every call. Returns what the games' log files held.
std::vector<GameLog> playLocalGames(const std::string& name, int count);

}  // namespace support
