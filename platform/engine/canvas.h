// A node that keeps lines, rectangles and dots, given in its own space, until it is cleared.
#pragma once

#include <variant>
#include <vector>

#include "engine/node.h"

namespace engine {

// Adding only appends, and drawing doesn't use shapes up, so content that changes must be cleared
// before it is added again or the old shapes stay underneath.
class Canvas : public Node {
public:
    struct Line {
        Point from;
        Point to;
        float width;
        Color color;
    };
    struct Box {
        Rect rect;
        Color fill;
        // Half of it lies outside the rect; 0 means no border.
        float borderWidth;
        Color border;
    };
    struct Dot {
        Point center;
        float radius;
        Color color;
    };
    using Shape = std::variant<Line, Box, Dot>;

    void addLine(Point from, Point to, float width, Color color) {
        shapes_.emplace_back(Line{from, to, width, color});
    }
    void addBox(Rect rect, Color fill, float borderWidth = 0, Color border = kClear) {
        shapes_.emplace_back(Box{rect, fill, borderWidth, border});
    }
    void addDot(Point center, float radius, Color color) {
        shapes_.emplace_back(Dot{center, radius, color});
    }
    void clear() { shapes_.clear(); }
    // Refers to the live list: a later add may move the shapes, and clear() empties it.
    const std::vector<Shape>& shapes() const { return shapes_; }

protected:
    void draw(Painter& painter) override;

private:
    std::vector<Shape> shapes_;
};

}  // namespace engine
