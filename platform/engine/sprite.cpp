#include "engine/sprite.h"

#include <algorithm>
#include <array>

#include "base/trace.h"
#include "engine/painter.h"

namespace engine {
namespace {

// The four edges of the three slices of a length.
std::array<float, 4> slices(float start, float length, float corner) {
    corner = std::min(corner, length / 2);
    return {start, start + corner, start + length - corner, start + length};
}

Rect cell(const std::array<float, 4>& xs, int column, const std::array<float, 4>& ys, int row) {
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

}  // namespace

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view frameName) : Sprite() {
    setFrame(frameName);
}

void Sprite::setFrame(std::string_view name) {
    const Frame* const frame = frame_ && frame_->name == name ? frame_ : findFrame(name);
    if (!frame) {
        base::trace("no sprite frame \"{}\"", name);
        return;
    }
    frame_ = frame;
    setSize(frame->size);
}

std::string_view Sprite::frameName() const {
    return frame_ ? frame_->name : std::string_view();
}

void Sprite::draw(Painter& painter) {
    if (frame_)
        painter.picture({frame_->page, tint_, opaque_}, {{}, size()}, frame_->region, color());
}

NineSlice::NineSlice(std::string_view frameName, Size size) : Sprite(frameName) {
    setSize(size);
}

void NineSlice::draw(Painter& painter) {
    if (!frame()) return;
    const auto& [name, natural, region, page] = *frame();
    const float corner = std::min(natural.width, natural.height) / 3;
    const auto xs = slices(0, size().width, corner);
    const auto ys = slices(0, size().height, corner);
    const auto us =
        slices(region.origin.x, region.size.width, region.size.width * corner / natural.width);
    const auto vs =
        slices(region.origin.y, region.size.height, region.size.height * corner / natural.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.picture({page, tint()}, cell(xs, column, ys, row),
                            cell(us, column, vs, 2 - row), color());
        }
    }
}

ColorRect::ColorRect(Size size, Color color) {
    setAnchor({0.5f, 0.5f});
    setSize(size);
    setColor(color);
}

void ColorRect::draw(Painter& painter) {
    painter.fill({{}, size()}, color());
}

}  // namespace engine
