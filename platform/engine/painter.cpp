/*
 * Turns rectangles, lines and discs into quads of screen-space vertices and gathers them in the
 * draw list. The shapes get their vertices from vertex(), which applies the current placement's
 * transform and opacity, and hand them to addQuad(), which extends the last batch while material
 * and clip stay the same. Shapes keep the order in which they were given, so place() has to come
 * before the shapes it is meant for.
 */
#include "engine/painter.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

Material plainColor() {
    // Materials compare the texture by pointer, so plain shapes have to share one or each quad
    // would start a batch.
    static const auto white =
        std::make_shared<Texture>(Texture{[] { return Bitmap(1, 1, kWhite); }});
    return {white};
}

}  // namespace

Point Painter::snapToPixel(Point point) const {
    // At 2 pixels per unit, 1.3 on the screen is pixel 2.6, which rounds to 3 and stands for 1.5.
    const Point pixel = placement_.toScreen(point) * pixelsPerUnit_;
    const Point snapped{std::round(pixel.x), std::round(pixel.y)};
    return placement_.toScreen.inverse()(snapped * (1 / pixelsPerUnit_));
}

void Painter::picture(Material material, const Rect& rect, const Rect& region, Color color) {
    // An opaque material is drawn without blending, so a translucent colour or placement has to
    // clear the flag.
    material.opaque = material.opaque && color.a == 255 && placement_.opacity == 1;
    // What was drawn earlier can't show through, so it is dropped, and the renderer need not
    // clear.
    if (material.opaque && fillsScreen(rect))
        list_ = {.vertices{}, .batches{}, .coversScreen = true};

    const auto corner = [&](float fx, float fy) {
        // fy runs upwards but the region runs downwards, so the rectangle's lower edge, fy = 0,
        // takes the region's lower edge.
        return vertex(rect.origin + rect.size.at(fx, fy), color,
                      region.origin + region.size.at(fx, 1 - fy));
    };
    addQuad(std::move(material), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

bool Painter::fillsScreen(const Rect& rect) const {
    const Transform& toScreen = placement_.toScreen;
    const Rect box = toScreen(rect);
    // A turned rectangle may leave corners of its box bare, so only a level one counts.
    return !placement_.clip && toScreen.xAxis.y == 0 && box.contains({}) &&
           box.contains(kVisibleSize.at(1, 1));
}

void Painter::fill(const Rect& rect, Color color) {
    picture(plainColor(), rect, {}, color);
}

void Painter::line(Point from, Point to, float width, Color color) {
    const float length = distance(from, to);
    if (length == 0) return;
    const Point normal = Point{from.y - to.y, to.x - from.x} * (1 / length);
    const float halfPixel = 0.5f / (pixelsPerUnit_ * scale());
    const float inner = std::max(0.0f, width / 2 - halfPixel);
    const float outer = width / 2 + halfPixel;

    const auto strip = [&](float near, Color nearColor, float far, Color farColor) {
        addQuad(plainColor(),
                {vertex(from + normal * near, nearColor), vertex(to + normal * near, nearColor),
                 vertex(to + normal * far, farColor), vertex(from + normal * far, farColor)});
    };
    strip(-outer, kClear, -inner, color);
    strip(-inner, color, inner, color);
    strip(inner, color, outer, kClear);
}

void Painter::disc(Point center, float radius, Color color) {
    constexpr int kSides = 24;
    const auto rim = [&](int side) {
        const float angle = 2 * std::numbers::pi_v<float> * side / kSides;
        return vertex(center + Point{std::cos(angle), std::sin(angle)} * radius, color);
    };
    for (int side = 0; side < kSides; side += 2) {
        // Each quad is two slices that meet at the centre, so 24 sides take 12 quads and kSides
        // has to stay even.
        addQuad(plainColor(), {vertex(center, color), rim(side), rim(side + 1), rim(side + 2)});
    }
}

Vertex Painter::vertex(Point position, Color color, Point texCoord) const {
    const float alpha = placement_.opacity * color.a / 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a library call.
    const auto weigh = [alpha](int channel) { return std::uint8_t(channel * alpha + 0.5f); };
    // Premultiplies: at opacity 1, red 200 with alpha 128 gives 100, and weigh(255) gives the
    // alpha itself, 128.
    return {placement_.toScreen(position),
            texCoord,
            {weigh(color.r), weigh(color.g), weigh(color.b), weigh(255)}};
}

void Painter::addQuad(Material material, const std::array<Vertex, 4>& corners) {
    auto& batches = list_.batches;
    if (batches.empty() || batches.back().material != material ||
        batches.back().clip != placement_.clip) {
        batches.push_back({std::move(material), placement_.clip});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) list_.vertices.push_back(corners[corner]);
    batches.back().vertexCount += kVerticesPerQuad;
}

}  // namespace engine
