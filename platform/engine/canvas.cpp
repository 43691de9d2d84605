/*
 * Replays the stored shapes as painter calls, in the order in which they were added, so later
 * shapes lie over earlier ones. Overload resolution picks the paint function for each shape; a new
 * alternative in Canvas::Shape needs an overload here to compile.
 */
#include "engine/canvas.h"

#include "engine/painter.h"

namespace engine {
namespace {

void paint(Painter& painter, const Canvas::Line& line) {
    painter.line(line.from, line.to, line.width, line.color);
}

void paint(Painter& painter, const Canvas::Dot& dot) {
    painter.disc(dot.center, dot.radius, dot.color);
}

// The border straddles the edge. Its sides don't overlap, or a translucent one would show it.
void paint(Painter& painter, const Canvas::Box& box) {
    const Rect& rect = box.rect;
    painter.fill(rect, box.fill);
    const float half = box.borderWidth / 2;
    if (half == 0) return;
    // The horizontal sides take the corners. For a rect from 0 to 100 with a border of 4 they run
    // from -2 to 102, and the vertical ones from 2 to 98.
    for (const float y : {rect.bottom(), rect.top()}) {
        painter.line({rect.left() - half, y}, {rect.right() + half, y}, box.borderWidth,
                     box.border);
    }
    // The horizontal sides already meet, which leaves no length for the vertical ones.
    if (rect.size.height <= box.borderWidth) return;
    for (const float x : {rect.left(), rect.right()}) {
        painter.line({x, rect.bottom() + half}, {x, rect.top() - half}, box.borderWidth,
                     box.border);
    }
}

}  // namespace

void Canvas::draw(Painter& painter) {
    for (const Shape& shape : shapes_) {
        std::visit([&](const auto& concrete) { paint(painter, concrete); }, shape);
    }
}

}  // namespace engine
