// The game's typeface. Text is measured from the unhinted outlines, so a layout is the same in a
// window of any size. A character that the Japanese font lacks comes from the Latin one of the same
// weight, and one that neither has shows as the Latin font's empty box.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace engine {

class Font {
public:
    // Loaded at the first call. Throws std::runtime_error when a package's font can't be used.
    static Font& get();
    ~Font();

    // Lengths are in ems: multiply by the font size.
    float width(std::u32string_view line) const;
    float lineHeight() const;
    // The text's own lines, each broken further to fit `maxWidth` unless that is 0.
    std::vector<std::u32string> breakLines(std::u32string_view text, float maxWidth) const;

    // Draws in white. `topLeft` is the corner of the line, in pixels from the bitmap's top left.
    void draw(std::u32string_view line, float pixelsPerEm, Point topLeft, Bitmap& bitmap);

private:
    struct Faces;
    struct Glyph;

    Font();
    Glyph glyph(char32_t code) const;
    float advance(char32_t code) const;
    std::size_t fittingLength(std::u32string_view line, float maxWidth) const;

    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
