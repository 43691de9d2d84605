#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/texture.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void fail(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("picture \"{}\": {}", file.string(), reason));
}

Color premultiplied(Color color) {
    const auto weigh = [&](int channel) { return std::uint8_t((channel * color.a + 127) / 255); };
    return {weigh(color.r), weigh(color.g), weigh(color.b), color.a};
}

}  // namespace

Size measurePng(const std::filesystem::path& file) {
    // The signature, the first chunk's length and name, the width and the height.
    struct {
        std::array<char, 8> signature;
        std::array<char, 8> chunk;
        Uint32 width;
        Uint32 height;
    } header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
        !std::string_view(header.signature.data(), 4).ends_with("PNG")) {
        fail(file, "not a PNG file");
    }
    return {float(SDL_SwapBE32(header.width)), float(SDL_SwapBE32(header.height))};
}

Bitmap loadPng(const std::filesystem::path& file) {
    Surface image(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) fail(file, SDL_GetError());

    Bitmap bitmap(image->w, image->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row =
            static_cast<const Color*>(image->pixels) + y * image->pitch / sizeof(Color);
        for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = premultiplied(row[x]);
    }
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                            32, bitmap.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) fail(file, SDL_GetError());
}

}  // namespace engine
