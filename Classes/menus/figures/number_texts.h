// How the statistics write their numbers. Quotients are taken in single precision, and one without
// a denominator is the empty text.
#pragma once

#include <cstdint>
#include <string>

namespace menus {

// Not finite when `whole` is 0.
float percentage(std::int64_t part, std::int64_t whole);

std::string percentText(float percent);
std::string percentText(std::int64_t part, std::int64_t whole);
std::string averageText(double sum, std::int64_t count);
std::string countText(std::int64_t count);

}  // namespace menus
