// Fills the database the way that play does: whole games on the local server, rated and logged.
#pragma once

#include <string>
#include <vector>

#include "core/action.h"

namespace support {

using GameLog = std::vector<mahjong::Action>;

// The quick ones are Siskin under the names of the neural ones, who play a wider game.
enum class Opponents { Quick, Neural };

// `name` becomes the own player and, played by Siskin, meets the three local opponents.
// The walls are the same at every call. Returns what the games' log files held.
std::vector<GameLog> playLocalGames(const std::string& name, int count,
                                    Opponents opponents = Opponents::Quick);

}  // namespace support
