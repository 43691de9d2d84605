// Turns what the nodes draw into triangles on the screen, in as few batches as their order allows.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw_order.h"
#include "engine/texture.h"
#include "engine/tint.h"

namespace engine {

struct Vertex {
    Point position;
    Point texCoord;
    Color color;  // premultiplied

    bool operator==(const Vertex&) const = default;
};

// Everything is drawn as quadrilaterals of two triangles.
inline constexpr int kVerticesPerQuad = 6;

struct Material {
    std::shared_ptr<const Texture> texture;
    Tint tint = Tint::None;
    bool opaque = false;

    bool operator==(const Material&) const = default;
};

// Consecutive triangles that one draw call takes.
struct Batch {
    Material material;
    std::optional<Rect> clip;
    int vertexCount = 0;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    bool coversScreen = false;
};

class Painter {
public:
    explicit Painter(float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {}

    // Sets the space in which the next shapes are given.
    void place(const Placement& placement) { placement_ = placement; }
    // The scale of that space on the screen, and the window's pixels to a unit of the screen.
    float scale() const { return placement_.toScreen.xAxis.length(); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The nearest point that lies on the corner of a pixel.
    Point snapToPixel(Point point) const;

    // `region` is in fractions of the texture, from its top left corner.
    void picture(Material material, const Rect& rect, const Rect& region, Color color);
    void fill(const Rect& rect, Color color);
    // With soft edges, since the window has no multisampling.
    void line(Point from, Point to, float width, Color color);
    void disc(Point center, float radius, Color color);

    const DrawList& list() const& { return list_; }
    DrawList list() && { return std::move(list_); }

private:
    Vertex vertex(Point position, Color color, Point texCoord = {}) const;
    // The corners run round the quadrilateral.
    void addQuad(Material material, const std::array<Vertex, 4>& corners);
    bool fillsScreen(const Rect& rect) const;

    float pixelsPerUnit_;
    Placement placement_;
    DrawList list_;
};

}  // namespace engine
