/*
 * Draws a chart in two independent layers, the axes with their grid and labels, and the line
 * itself. The constructor derives both scales from the values once, and both layers use them, so
 * that ticks and points agree. Coordinates start at the node's origin, and whatever stands left of
 * or below the axes has negative ones.
 */
#include "menus/line_chart.h"

#include <fmt/core.h>

#include <cmath>

#include "table/kit/look.h"

namespace {

constexpr float kTickLength = 16;
constexpr float kLabelGap = 22;  // from an axis to its labels
constexpr float kGridWidth = 3.5f;
constexpr engine::Color kGrid = engine::kWhite.withAlpha(36);

}  // namespace

// The scales are computed from the members, since the parameters have been moved from. This relies
// on style_ and values_ being declared before them.
LineChart::LineChart(Style style, std::vector<double> values)
    : style_(std::move(style)),
      values_(std::move(values)),
      xStep_(menus::baseLegendXValues(values_.size(), style_.divisions)),
      yAxis_(menus::baseLegendYValues(values_, style_.divisions)) {
    setSize(
        {static_cast<float>(style_.width), static_cast<float>(style_.heightRatio * style_.width)});
}

void LineChart::drawBase() {
    if (!style_.drawAxes) return;
    const auto canvas = add<engine::Canvas>();
    canvas->addBox({{}, size()}, engine::kBlack.withAlpha(110));
    // Starts at 1, so the origin gets neither tick nor label.
    for (int step = 1; step <= style_.divisions; ++step) drawStep(*canvas, step);

    const float overhang = style_.lineWidth / 2;  // squares the corner and the outer ticks
    const auto [width, height] = size();
    canvas->addLine({-overhang, 0}, {width + overhang, 0}, style_.lineWidth, engine::kWhite);
    canvas->addLine({0, 0}, {0, height + overhang}, style_.lineWidth, engine::kWhite);

    // The titles stand outside, where the line can't cross them.
    const float fontSize = style_.fontSize;
    look::addLabel(*this, style_.xTitle, fontSize, {width / 2, -kLabelGap - 2.2f * fontSize});
    look::addLabel(*this, style_.yTitle, fontSize, {0, height + kLabelGap + fontSize});
}

// One step serves both axes: with 5 divisions, step 2 lies at 0.4 of the width and of the height.
void LineChart::drawStep(engine::Canvas& canvas, int step) {
    const float share = static_cast<float>(step) / style_.divisions;
    const auto [x, y] = size().at(share, share);
    canvas.addLine({x, 0}, {x, size().height}, kGridWidth, kGrid);
    canvas.addLine({0, y}, {size().width, y}, kGridWidth, kGrid);
    canvas.addLine({x, 0}, {x, -kTickLength}, style_.lineWidth, engine::kWhite);
    canvas.addLine({0, y}, {-kTickLength, y}, style_.lineWidth, engine::kWhite);
    if (values_.empty()) return;

    // Cuts the fraction off before formatting, which would round: a minimum of 10 and a step of
    // 2.5 give 17.5 at step 3, labelled 17 and not 18.
    const double value = std::trunc(yAxis_.min + yAxis_.step * step);
    look::addLabel(*this, std::to_string(xStep_ * step), style_.fontSize, {x, -kTickLength},
                   {0.5f, 1});
    look::addLabel(*this, fmt::format("{:.0f}", value), style_.fontSize, {-kLabelGap, y},
                   {1, 0.5f});
}

void LineChart::drawData() {
    const auto canvas = add<engine::Canvas>();
    // Each pass joins a value to the one before it, so fewer than two values draw nothing.
    for (std::size_t index = 1; index < values_.size(); ++index) {
        const engine::Point from = pointOf(index - 1), to = pointOf(index);
        canvas->addLine(from, to, style_.lineWidth, engine::kRed);
        // Rounds the corner, where there is room to see it.
        if (to.x - from.x > style_.lineWidth)
            canvas->addDot(to, style_.lineWidth / 2, engine::kRed);
    }
}

engine::Point LineChart::pointOf(std::size_t index) const {
    // Whole-number arithmetic, so the product must come before the division. With a width of 1000,
    // 5 divisions and 10 values a step, index 24 lies at 1000 * 25 / 50 = 500, while 25 / 50 taken
    // first would be 0. When there are more values than units of width, neighbours can share an x.
    const std::size_t x = style_.width * (index + 1) / (style_.divisions * xStep_);
    const double y = size().height * menus::heightShare(values_[index], yAxis_, style_.divisions);
    return {static_cast<float>(x), static_cast<float>(y)};
}
