// Every character that a player may type in a name is drawn by one of the package's fonts, and one
// that none of them has shows as a box: never as nothing, which would lose a letter unseen.
#include <gmock/gmock.h>
#include <iconv.h>

#include <fmt/core.h>

#include <cerrno>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font.h"

namespace engine {
namespace {

using testing::IsEmpty;

constexpr float kPixelsPerEm = 32;

struct Range {
    char32_t first;
    char32_t last;
};

// Latin-1, Latin Extended-A and the usual signs; the blanks have nothing to draw.
constexpr Range kTyped[] = {{0x21, 0x7E},     {0xA1, 0x17F},    {0x2010, 0x2027}, {0x2030, 0x205E},
                            {0x20A0, 0x20BF}, {0x2100, 0x214F}, {0xFFFD, 0xFFFD}};
constexpr char32_t kBlanks[] = {0xA0, 0x3000};
// APPROXIMATELY EQUAL TO OR THE IMAGE OF: no font of the family has it in the Black weight.
constexpr char32_t kWithoutBlackGlyph = 0x2252;

// One character of a Japanese encoding, as the C library reads it: one code point, or a letter and
// its combining mark.
std::u32string decodeCell(iconv_t converter, std::string cell) {
    char32_t codes[4] = {};
    char* in = cell.data();
    std::size_t inLeft = cell.size();
    char* out = reinterpret_cast<char*>(codes);
    std::size_t outLeft = sizeof codes;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == std::size_t(-1)) return {};
    // A letter is held back until it is clear whether a combining mark follows.
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    return std::u32string(codes, (sizeof codes - outLeft) / sizeof(char32_t));
}

// Every pair of bytes from the two ranges, after the prefix.
void decodeAll(const char* encoding, std::string_view prefix, Range leads, Range trails,
               std::set<char32_t>& codes) {
    const iconv_t converter = iconv_open("UTF-32LE", encoding);
    ASSERT_NE(converter, iconv_t(-1)) << "the C library has no " << encoding << ": " << errno;
    for (char32_t lead = leads.first; lead <= leads.last; ++lead) {
        for (char32_t trail = trails.first; trail <= trails.last; ++trail) {
            const std::string cell = std::string(prefix) + char(lead) + char(trail);
            for (const char32_t code : decodeCell(converter, cell)) codes.insert(code);
        }
    }
    iconv_close(converter);
}

// Both planes of JIS X 0213, and the NEC and IBM kanji of Windows (髙 among them), as the C library
// reads them rather than the script that cut the fonts.
std::set<char32_t> typeable() {
    std::set<char32_t> codes;
    for (const std::string_view plane : {"", "\x8F"}) {
        decodeAll("EUC-JISX0213", plane, {0xA1, 0xFE}, {0xA1, 0xFE}, codes);
    }
    EXPECT_GT(codes.size(), 11000u);
    for (const Range leads : {Range{0x81, 0x9F}, Range{0xE0, 0xEF}, Range{0xFA, 0xFC}}) {
        decodeAll("CP932", "", leads, {0x40, 0xFC}, codes);
    }
    EXPECT_TRUE(codes.contains(U'髙'));
    for (const char32_t blank : kBlanks) codes.erase(blank);
    codes.erase(kWithoutBlackGlyph);
    for (const auto& [first, last] : kTyped) {
        for (char32_t code = first; code <= last; ++code) codes.insert(code);
    }
    return codes;
}

// Room on the left for a combining mark, which reaches back over the letter before it.
Bitmap drawn(std::u32string_view text, float pixelsPerEm = kPixelsPerEm) {
    Bitmap bitmap(int(3 * pixelsPerEm), int(2 * pixelsPerEm));
    Font::get().draw(text, pixelsPerEm, {pixelsPerEm, 0}, bitmap);
    return bitmap;
}

bool hasInk(const Bitmap& bitmap) {
    for (const Color pixel : bitmap.pixels) {
        if (pixel.a > 0) return true;
    }
    return false;
}

struct InkBox {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
};

InkBox inkBox(const Bitmap& bitmap) {
    InkBox box;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
        }
    }
    return box;
}

TEST(Glyphs, EveryCharacterOfLatinJapaneseAndTheUsualSignsIsDrawnByAFont) {
    const Bitmap box = drawn(U"\uE000");
    std::vector<std::string> undrawn;
    for (const char32_t code : typeable()) {
        const Bitmap glyph = drawn(std::u32string(1, code));
        if (!hasInk(glyph) || glyph.pixels == box.pixels) {
            undrawn.push_back(fmt::format("U+{:04X}", std::uint32_t(code)));
        }
    }
    EXPECT_THAT(undrawn, IsEmpty());
}

TEST(Glyphs, ACharacterThatNoFontHasIsAnEmptyBoxOfItsOwnWidth) {
    constexpr float kLarge = 64;
    const Font& font = Font::get();
    for (const std::u32string unknown : {U"\uE000", U"\U0001F004", U"\u0E01"}) {
        SCOPED_TRACE(fmt::format("U+{:04X}", std::uint32_t(unknown[0])));
        const Bitmap picture = drawn(unknown, kLarge);
        const InkBox ink = inkBox(picture);
        ASSERT_GE(ink.right, 0) << "nothing drawn";
        const int width = ink.right - ink.left;
        const int height = ink.bottom - ink.top;
        EXPECT_GT(width, 0.3f * kLarge);
        EXPECT_GT(height, 0.5f * kLarge);

        const int middleX = (ink.left + ink.right) / 2;
        const int middleY = (ink.top + ink.bottom) / 2;
        EXPECT_EQ(picture.at(middleX, middleY).a, 0) << "not hollow";
        for (const auto& [x, y] : {std::pair{ink.left + 1, middleY},
                                   {ink.right - 1, middleY},
                                   {middleX, ink.top + 1},
                                   {middleX, ink.bottom - 1}}) {
            EXPECT_GT(picture.at(x, y).a, 0) << "no side at " << x << ", " << y;
        }
        EXPECT_GT(font.width(U"a" + unknown + U"b"), font.width(U"ab") + width / kLarge);
    }
}

}  // namespace
}  // namespace engine
