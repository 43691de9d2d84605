// What the two sliders of the settings mean. Both run from 0 to 100, in the same eight steps.
#pragma once

#include <algorithm>
#include <array>

namespace table {

constexpr int sliderStep(int percent) {
    constexpr int kFirstStepEnd = 5;
    constexpr int kStepWidth = 15;
    return (std::clamp(percent, 0, 100) + kStepWidth - kFirstStepEnd - 1) / kStepWidth;
}

// The turn time in seconds.
constexpr int getTimeout(int percent) {
    return std::array{5, 10, 15, 20, 30, 60, 120, 300}[sliderStep(percent)];
}

constexpr float gainOf(int volume) {
    return std::array{0.f, 0.125f, 0.275f, 0.425f, 0.575f, 0.725f, 0.875f, 1.f}[sliderStep(volume)];
}

}  // namespace table
