// Draws a draw list with OpenGL ES 2. It needs a current context for all of its life.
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

    void render(const DrawList& list, Size windowPixels);
    // Hands the texture to the driver unless it is there already, and binds it.
    void bind(const std::shared_ptr<const Texture>& texture);
    Bitmap readPixels(Size windowPixels) const;

private:
    void prepareFrame(const DrawList& list, Size windowPixels);
    void releaseUnusedTextures();

    std::array<unsigned, kTintCount> programs_;
    std::map<std::weak_ptr<const Texture>, unsigned, std::owner_less<>> textures_;
};

}  // namespace engine
