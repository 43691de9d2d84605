// Nodes that show a picture of the atlas or a plain colour. All are anchored at their centre.
#pragma once

#include <string_view>

#include "engine/atlas.h"
#include "engine/node.h"
#include "engine/tint.h"

namespace engine {

// Its picture is stretched to its size.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view frameName);

    // Shows the frame and takes its size. When there is no such frame nothing changes.
    void setFrame(std::string_view name);
    // Empty without a picture.
    std::string_view frameName() const;

    void setTint(Tint tint) { tint_ = tint; }
    Tint tint() const { return tint_; }
    // Promises that the picture has no transparency, which spares blending it and, when it fills
    // the screen, drawing what lies behind.
    void setOpaque(bool opaque) { opaque_ = opaque; }

protected:
    void draw(Painter& painter) override;
    const Frame* frame() const { return frame_; }

private:
    const Frame* frame_ = nullptr;
    Tint tint_ = Tint::None;
    bool opaque_ = false;
};

// Stretches the middle of its picture and leaves the corners as they are.
class NineSlice : public Sprite {
public:
    NineSlice(std::string_view frameName, Size size);

protected:
    void draw(Painter& painter) override;
};

// An untextured rectangle.
class ColorRect : public Node {
public:
    ColorRect(Size size, Color color);

protected:
    void draw(Painter& painter) override;
};

}  // namespace engine
