// Draws with OpenGL ES 2, into a picture of its own that lasts from frame to frame. It needs a
// current context for all of its life, and its GL objects go with that context.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/painter.h"

namespace engine {

class Renderer {
public:
    // Builds the tints' programs from the package. Throws std::runtime_error naming what failed.
    Renderer();

    // Brings the picture up to date with the list. False when there was nothing to do.
    bool update(DrawList list, Size windowPixels);
    // Copies the picture to the window's back buffer.
    void show() const;
    Bitmap readBackBuffer() const;

    // Hands the texture to the driver unless it is there already, and binds it.
    void bind(const std::shared_ptr<const Texture>& texture);

private:
    void resize(Size windowPixels);
    void redraw(const Rect& area);
    void use(const Material& material);
    void releaseUnusedTextures();

    std::array<unsigned, kTintCount> programs_;
    unsigned copyProgram_;
    unsigned framebuffer_ = 0;
    unsigned picture_ = 0;
    Size pixels_;
    DrawList drawn_;
    std::map<std::weak_ptr<const Texture>, unsigned, std::owner_less<>> textures_;
};

}  // namespace engine
