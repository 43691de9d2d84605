/*
 * Computes overlaps and bounds of rectangles, and composes and inverts the transforms that place
 * nodes.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rectangles that lie apart give a size of 0 instead of a negative one: spans 0 to 10 and 20
    // to 30 give width 0 at x = 20.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Rect::unionWith(const Rect& other) const {
    const Point low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
}

Rect Transform::operator()(const Rect& rect) const {
    const Point corner = (*this)(rect.origin);
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    return {{corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
             corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the outer origin must not shift them; only the inner origin takes
    // it.
    const Transform linear{xAxis, yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    // The axes must span an area, or the divisor is 0.
    const float reciprocal = 1 / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    Transform result{
        Point{yAxis.y, -xAxis.y} * reciprocal, Point{-yAxis.x, xAxis.x} * reciprocal, {}};
    // The result's origin is still 0 here, so only its axes act: scale 2 with origin (10, 0) gives
    // -5.
    result.origin = result(origin) * -1;
    return result;
}

}  // namespace engine
