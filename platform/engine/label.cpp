/*
 * Lays text out in ems whenever the text or its limits change, and rasterises it only when it is
 * drawn. layOut() settles the lines, the font size and the node's size, then drops the texture;
 * draw() makes a new one if there is none or if the pixel density has changed. The texture is
 * white and takes its colour when painted, so a new colour needs no new texture.
 */
#include "engine/label.h"

#include <algorithm>

#include "engine/font.h"
#include "engine/painter.h"
#include "engine/utf8.h"

namespace engine {
namespace {

// Clear pixels round the text, for strokes that reach out of their cell.
constexpr int kMargin = 2;
// A text that runs far off the screen is cut here.
constexpr float kLargestTexture = 8192;

constexpr float kOutlineWidth = 3.5f;
constexpr Point kAllAround[] = {{1, 0},  {0.7f, 0.7f},   {0, 1},  {-0.7f, 0.7f},
                                {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};

Size textureSize(Size textPixels) {
    const auto side = [](float length) {
        // A length of 100.2 pixels gives 101 + 4 = 105.
        return std::min(std::ceil(length) + 2 * kMargin, kLargestTexture);
    };
    return {side(textPixels.width), side(textPixels.height)};
}

Bitmap rasterize(const std::vector<std::u32string>& lines, float pixelsPerEm, Size textPixels,
                 Label::Align align) {
    Font& font = Font::get();
    const Size size = textureSize(textPixels);
    Bitmap bitmap(int(size.width), int(size.height));
    float top = kMargin;
    for (const std::u32string& line : lines) {
        // What the line leaves of the widest line's width. If that is 300 pixels and this line
        // takes 200, centring moves it by 50.
        const float slack = textPixels.width - font.width(line) * pixelsPerEm;
        const float left = kMargin + (align == Label::Align::Center ? slack / 2 : 0);
        font.draw(line, pixelsPerEm, {left, top}, bitmap);
        top += font.lineHeight() * pixelsPerEm;
    }
    return bitmap;
}

}  // namespace

Label::Label(std::string_view text, float fontSize) : text_(text), fontSize_(fontSize) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::wrap(float width, Align align) {
    wrapWidth_ = width;
    align_ = align;
    layOut();
}

void Label::shrinkToFit(float width) {
    maxWidth_ = width;
    layOut();
}

void Label::layOut() {
    const Font& font = Font::get();
    // Breaks are found at the full font size, so shrinking below never moves them. A wrap width of
    // 0 stays 0 and breaks only at newlines.
    lines_ = font.breakLines(decodeUtf8(text_), wrapWidth_ / fontSize_);
    Size ems{0, font.lineHeight() * lines_.size()};
    for (const std::u32string& line : lines_) ems.width = std::max(ems.width, font.width(line));

    const bool tooWide = maxWidth_ > 0 && ems.width * fontSize_ > maxWidth_;
    // 10 ems at size 40 are 400 wide; a limit of 300 brings the size down to 30, and the height
    // shrinks along.
    shownFontSize_ = tooWide ? maxWidth_ / ems.width : fontSize_;
    setSize(ems * shownFontSize_);
    texture_ = nullptr;
}

void Label::draw(Painter& painter) {
    if (lines_.empty()) return;
    // Whole steps of enlargement, so that a zooming label is not rasterised in every frame.
    const float density = painter.pixelsPerUnit() * std::max(1.0f, std::round(painter.scale()));
    const Size textPixels = size() * density;
    if (!texture_ || density != texturePixelsPerUnit_) {
        texturePixelsPerUnit_ = density;
        texture_ = std::make_shared<Texture>(Texture{
            std::bind_front(rasterize, lines_, shownFontSize_ * density, textPixels, align_)});
    }

    const Size area = textureSize(textPixels) * (1 / density);
    const float margin = kMargin / density;
    // The texture's height is rounded up, so it is placed by its top edge, one margin above the
    // label; the surplus falls below the text.
    const Point corner = painter.snapToPixel({-margin, size().height + margin - area.height});
    const auto paint = [&](Point shift, Color ink) {
        painter.picture({texture_}, {corner + shift, area}, {{}, {1, 1}}, ink);
    };
    if (outline_ != kClear) {
        // Eight shifted copies form the rim. They come first so that the letters cover their
        // middle.
        for (const Point direction : kAllAround) paint(direction * kOutlineWidth, outline_);
    }
    paint({}, color());
}

}  // namespace engine
