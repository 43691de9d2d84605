/*
 * Turns counts and sums into short texts for figures, so 1 of 3 becomes "33.33%".
 */
#include "menus/figures/number_texts.h"

#include <fmt/core.h>

#include <cmath>

namespace menus {

float percentage(std::int64_t part, std::int64_t whole) {
    // Dividing as floats lets a zero `whole` give infinity or NaN instead of failing; percentText
    // turns either into an empty text.
    return static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
}

std::string percentText(float percent) {
    return std::isfinite(percent) ? fmt::format("{:.2f}%", double{percent}) : "";
}

std::string percentText(std::int64_t part, std::int64_t whole) {
    return percentText(percentage(part, whole));
}

std::string averageText(double sum, std::int64_t count) {
    const float average = static_cast<float>(sum) / static_cast<float>(count);
    return std::isfinite(average) ? fmt::format("{:.2f}", double{average}) : "";
}

std::string countText(std::int64_t count) {
    return fmt::format("({:d})", count);
}

}  // namespace menus
