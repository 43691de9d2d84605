// Numbers and tables that every layer shares. They are never written after start-up.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/pai.h"

namespace mahjong {

inline constexpr int SEAT_COUNT = 4;
inline constexpr int HAND_SIZE = 13;
inline constexpr int DRAWS_PER_HAND = 70;
inline constexpr int STARTING_SCORE = 25000;

// Indexed by Pai::type.
inline constexpr std::array<std::string_view, 4> SUIT_LETTERS{"m", "p", "s", "t"};
// Indexed by Pai::number + 1.
inline constexpr std::array<std::string_view, 8> HONOR_LETTERS{"",  "E", "S", "W",
                                                               "N", "P", "F", "C"};

// "?": a tile that a seat may not see.
inline constexpr Pai HIDDEN_PAI{};

// The kind of set that each call makes.
inline const std::map<std::string, std::string, std::less<>> FURO_MENTSU_TYPES{
    {"chi", "shuntsu"},  {"pon", "kotsu"},    {"daiminkan", "kantsu"},
    {"kakan", "kantsu"}, {"ankan", "kantsu"},
};

// The three heuristic players, then the three neural ones.
inline const std::vector<std::string> AI_NAMES{"SI1", "SI2", "SI3", "SUO1", "SUO2", "SUO3"};

}  // namespace mahjong
