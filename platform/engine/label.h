// Text in the game's font, rasterised for the window's pixels and only when it changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

struct Texture;

// White and anchored at its centre until told otherwise. Its size follows its text.
class Label : public Node {
public:
    enum class Align { Left, Center };

    // The text is UTF-8 and is shown as it is, untranslated.
    Label(std::string_view text, float fontSize);

    // Costs a comparison when the text is the same, so it may be called every frame.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    float fontSize() const { return fontSize_; }

    // Breaks the text into lines no wider than this.
    void wrap(float width, Align align = Align::Left);
    // Makes the letters smaller whenever the text would be wider than this.
    void shrinkToFit(float width);
    // A thin rim that sets the letters off from a ground of similar brightness.
    void setOutline(Color color) { outline_ = color; }

protected:
    void draw(Painter& painter) override;

private:
    void layOut();

    std::string text_;
    float fontSize_;
    float wrapWidth_ = 0;
    float maxWidth_ = 0;
    Align align_ = Align::Left;
    Color outline_ = kClear;

    std::vector<std::u32string> lines_;
    float shownFontSize_ = 0;
    std::shared_ptr<const Texture> texture_;
    float texturePixelsPerUnit_ = 0;
};

}  // namespace engine
