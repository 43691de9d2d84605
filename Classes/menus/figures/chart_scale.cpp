#include "menus/figures/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace menus {
namespace {

// Rounds up to a power of ten times one of 1, 1 + grain, ... 10.
double roundStep(double step, double grain) {
    if (step <= 0 || !std::isfinite(step)) return 0;
    const double power = std::pow(10.0, std::trunc(std::log10(step)));
    return power * std::max(1.0, std::ceil(step / power / grain) * grain);
}

}  // namespace

int baseLegendXValues(std::size_t valueCount, int divisions) {
    // Fewer values than steps still take one each.
    const double perStep = static_cast<double>(valueCount) / divisions;
    return static_cast<int>(std::ceil(roundStep(perStep, 1)));
}

ValueAxis baseLegendYValues(std::span<const double> values, int divisions) {
    if (values.empty()) return {};
    const auto [min, max] = std::ranges::minmax(values);
    return {min, roundStep((max - min) / divisions, 0.5)};
}

double heightShare(double value, ValueAxis axis, int divisions) {
    return axis.step > 0 ? (value - axis.min) / (axis.step * divisions) : 0.5;
}

}  // namespace menus
