/*
 * Measures text in ems, breaks it into lines and renders it into a bitmap with FreeType.
 * Measuring, breaking and drawing all choose a character's face through glyph() and its width
 * through advance(), so drawn lines match the measured ones. The faces are opened once, in the
 * constructor, and draw() changes their size and transform, so two calls of it must not overlap.
 */
#include "engine/font.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "base/files.h"

namespace engine {
namespace {

// In the order in which a character is looked for. The first one sets the lines' height.
constexpr const char* kFontFiles[] = {"NotoSansCJKjp-BlackSubset.otf", "NotoSans-BlackSubset.ttf"};
// How far the middle of capitals and kanji lies above the baseline. It is put in the middle of the
// line, so that centred text looks centred.
constexpr float kOpticalMiddle = 0.37f;
constexpr int kSubpixels = 64;

// Adds the glyph's coverage to what is there, up to 255, so that overlapping glyphs don't erase
// each other. Equal levels in all four channels make white with premultiplied alpha. Only the part
// inside the bitmap is visited: with `left` = -3, x starts at 0 and reads the glyph's column 3.
void stamp(const FT_Bitmap& glyph, int left, int top, Bitmap& bitmap) {
    const int right = std::min(left + int(glyph.width), bitmap.width);
    const int bottom = std::min(top + int(glyph.rows), bitmap.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            const int ink = glyph.buffer[(y - top) * glyph.pitch + x - left];
            const auto level = std::uint8_t(std::min(255, bitmap.at(x, y).a + ink));
            bitmap.at(x, y) = {level, level, level, level};
        }
    }
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> handles;

    // This also closes the faces that were opened from the library.
    ~Faces() { FT_Done_FreeType(library); }
};

struct Font::Glyph {
    FT_Face face;
    FT_UInt index;
};

Font& Font::get() {
    static Font font;
    return font;
}

Font::Font() : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) throw std::runtime_error("FreeType can't start");
    for (const char* const name : kFontFiles) {
        const std::filesystem::path file = base::fullPath(name);
        FT_Face face = nullptr;
        if (FT_New_Face(faces_->library, file.c_str(), 0, &face) != 0) {
            throw std::runtime_error(fmt::format("\"{}\" is no font", file.string()));
        }
        faces_->handles.push_back(face);
    }
}

// Defined here because deleting Faces needs its complete type.
Font::~Font() = default;

// Glyph 0 of the last font is its box for a missing character.
Font::Glyph Font::glyph(char32_t code) const {
    for (FT_Face face : faces_->handles) {
        // Index 0 means that the face lacks the character, so the next one is asked.
        if (const FT_UInt index = FT_Get_Char_Index(face, code)) return {face, index};
    }
    return {faces_->handles.back(), 0};
}

float Font::advance(char32_t code) const {
    const auto [face, index] = glyph(code);
    FT_Fixed units = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
    return float(units) / face->units_per_EM;
}

float Font::width(std::u32string_view line) const {
    float sum = 0;
    for (const char32_t code : line) sum += advance(code);
    return sum;
}

float Font::lineHeight() const {
    const FT_Face first = faces_->handles.front();
    return float(first->height) / first->units_per_EM;
}

// Breaks after a blank where there is one, else anywhere, as Japanese does; but no line starts
// with closing punctuation or a long vowel.
std::size_t Font::fittingLength(std::u32string_view line, float maxWidth) const {
    constexpr std::u32string_view kHanging = U" 、。」）ー";
    float used = 0;
    for (std::size_t i = 0; maxWidth > 0 && i < line.size(); ++i) {
        used += advance(line[i]);
        // The first character is taken even when it is too wide; otherwise breakLines() would
        // never get past it.
        if (used <= maxWidth || i == 0 || kHanging.find(line[i]) != kHanging.npos) continue;
        // With room for four equal characters, "ab cd" overflows at i = 4. The blank is at 2, so
        // the result is 3 and "cd" is left for the next line.
        const std::size_t blank = line.rfind(U' ', i);
        return blank == line.npos ? i : blank + 1;
    }
    return line.size();
}

std::vector<std::u32string> Font::breakLines(std::u32string_view text, float maxWidth) const {
    std::vector<std::u32string> lines;
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const std::size_t length = fittingLength(paragraph, maxWidth);
        std::u32string_view line = paragraph.substr(0, length);
        const bool broken = length < paragraph.size();
        if (broken && line.ends_with(U' ')) line.remove_suffix(1);
        lines.emplace_back(line);
        // A broken paragraph goes on in the next round; a finished one also gives up its newline,
        // if it has one. An empty paragraph thus yields an empty line, but a newline at the very
        // end adds none.
        text.remove_prefix(broken ? length : std::min(length + 1, text.size()));
    }
    return lines;
}

void Font::draw(std::u32string_view line, float pixelsPerEm, Point topLeft, Bitmap& bitmap) {
    for (FT_Face face : faces_->handles) {
        // Without a resolution FreeType assumes 72 dpi, which makes a point one pixel.
        FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kSubpixels), 0, 0);
    }
    // At 100 pixels per em and a line height of 1.4, the baseline lies 107 below the top, and the
    // optical middle, 37 higher, at 70: half the line.
    const int baseline = std::lround(topLeft.y + (lineHeight() / 2 + kOpticalMiddle) * pixelsPerEm);
    float pen = topLeft.x;
    for (const char32_t code : line) {
        if (pen >= bitmap.width) break;
        const auto [face, index] = glyph(code);
        const float whole = std::floor(pen);
        // The outline is shifted by the part of a pixel that the stamp's position can't express: a
        // pen at 10.25 gives 10 and 16/64.
        FT_Vector fraction{std::lround((pen - whole) * kSubpixels), 0};
        FT_Set_Transform(face, nullptr, &fraction);
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ==
            0) {
            FT_GlyphSlot slot = face->glyph;
            stamp(slot->bitmap, int(whole) + slot->bitmap_left, baseline - slot->bitmap_top,
                  bitmap);
        }
        pen += advance(code) * pixelsPerEm;
    }
}

}  // namespace engine
