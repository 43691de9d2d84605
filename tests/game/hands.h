// Ready hands for the scripted games. All but the last wait on 1s and 4s with pinfu.
#pragma once

inline constexpr const char* STRAIGHT_M = "123456789m 11p 23s";
inline constexpr const char* STRAIGHT_P = "123456789p 2399s";
inline constexpr const char* SIMPLES = "234m 23488p 23678s";
// Waits on 4s alone, and has no yaku of its own.
inline constexpr const char* NO_YAKU = "123789m 11999p 35s";
