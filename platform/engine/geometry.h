// Points, sizes, rectangles, colours and transforms, in design units with y growing upwards.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    float length() const { return std::hypot(x, y); }
};

inline float distance(Point a, Point b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    // The point at the given fractions of the width and the height.
    constexpr Point at(float fx, float fy) const { return {width * fx, height * fy}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
};

// Every screen is laid out in this area, whose origin is (0, 0). The window shows all of it.
inline constexpr Size kVisibleSize{2208, 1242};

struct Rect {
    Point origin;  // the lower left corner
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool operator==(const Rect&) const = default;
    // Edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr Rect grownBy(float margin) const {
        return {origin - Point{margin, margin},
                {size.width + 2 * margin, size.height + 2 * margin}};
    }
    Rect intersection(const Rect& other) const;
    Rect unionWith(const Rect& other) const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

// Maps p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // The smallest upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    // Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
};

}  // namespace engine
