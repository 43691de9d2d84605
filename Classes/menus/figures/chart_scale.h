// The scales of a line chart: round steps that hold all of its values, and where each value lies.
#pragma once

#include <cstddef>
#include <span>

namespace menus {

// How many values one labelled step of the X axis covers; 0 without values.
int baseLegendXValues(std::size_t valueCount, int divisions);

struct ValueAxis {
    double min = 0;   // at the origin
    double step = 0;  // 0 when the values do not differ

    bool operator==(const ValueAxis&) const = default;
};
ValueAxis baseLegendYValues(std::span<const double> values, int divisions);

// Where a value lies, from 0 at the origin to 1 at the end of the axis. Values that do not differ
// lie halfway up, clear of the X axis.
double heightShare(double value, ValueAxis axis, int divisions);

}  // namespace menus
