// A chart of values over their number: two labelled axes from the node's origin, and a red line.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "menus/figures/chart_scale.h"

class LineChart final : public engine::Node {
public:
    struct Style {
        int width;           // of the X axis
        double heightRatio;  // the Y axis as a share of that
        int divisions;       // labelled steps on each axis
        float lineWidth;
        float fontSize;
        std::string xTitle;  // both are shown untranslated
        std::string yTitle;
        bool drawAxes = true;
    };

    LineChart(Style style, std::vector<double> values);

    // The axes with their titles, ticks and labels; without values there are no labels.
    void drawBase();
    // The line through the values, the first of which lies one unit to the right of the origin.
    void drawData();

private:
    void drawStep(engine::Canvas& canvas, int step);
    engine::Point pointOf(std::size_t index) const;

    const Style style_;
    const std::vector<double> values_;
    const int xStep_;
    const menus::ValueAxis yAxis_;
};
