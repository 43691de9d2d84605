// Pictures as the renderer takes them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Rows run from the top; colours are premultiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels{};

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear)
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Color& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Color at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// These throw std::runtime_error naming the file.
Size measurePng(const std::filesystem::path& file);
Bitmap loadPng(const std::filesystem::path& file);
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

// Its pixels are made when the renderer first needs them and then live in the graphics driver only,
// so screens that nobody looks at cost nothing.
struct Texture {
    std::function<Bitmap()> makePixels;
    bool mipmapped = false;
};

}  // namespace engine
