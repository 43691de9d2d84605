/*
 * Reads and writes PNG files through libpng's simplified interface, with one record per file that
 * turns libpng's failures into exceptions. Reading takes the header first and the pixels after, so
 * measuring a picture decodes none of them. Loaded pixels come out premultiplied, while saving
 * writes the bitmap's bytes as they are.
 */
#include <fmt/core.h>
#include <png.h>

#include <stdexcept>

#include "engine/texture.h"

namespace engine {
namespace {

// libpng's record of one file being read or written.
struct Png : png_image {
    explicit Png(const std::filesystem::path& file) : png_image{}, file(file) {
        version = PNG_IMAGE_VERSION;
    }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    // Frees what libpng still holds when a read stops at the header, as in measurePng(), or when
    // check() throws.
    ~Png() { png_image_free(this); }

    void readHeader() { check(png_image_begin_read_from_file(this, file.c_str())); }

    void check(int succeeded) const {
        if (!succeeded)
            throw std::runtime_error(fmt::format("picture \"{}\": {}", file.string(), message));
    }

    std::filesystem::path file;
};

Color premultiplied(Color color) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto weigh = [&](int channel) { return std::uint8_t((channel * color.a + 127) / 255); };
    return {weigh(color.r), weigh(color.g), weigh(color.b), color.a};
}

}  // namespace

Size measurePng(const std::filesystem::path& file) {
    Png png(file);
    png.readHeader();
    return {float(png.width), float(png.height)};
}

Bitmap loadPng(const std::filesystem::path& file) {
    Png png(file);
    png.readHeader();
    // Has to be set between the header and the pixels: libpng then converts whatever the file
    // holds to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(png.width, png.height);
    png.check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr));
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    Png png(file);
    png.width = bitmap.width;
    png.height = bitmap.height;
    png.format = PNG_FORMAT_RGBA;
    png.check(png_image_write_to_file(&png, file.c_str(), false, bitmap.pixels.data(), 0, nullptr));
}

}  // namespace engine
