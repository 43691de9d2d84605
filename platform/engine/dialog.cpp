#include "engine/dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/label.h"

namespace engine {
namespace {

constexpr float kWidth = 1400;
constexpr float kPadding = 56;
constexpr float kTextWidth = kWidth - 2 * kPadding;
constexpr float kButtonHeight = 120;
constexpr float kWidestButton = 600;
constexpr float kTitleSize = 64;
constexpr float kTextSize = 48;
constexpr float kLongestMessage = 700;
constexpr float kLongestTitle = 100;  // a line of the title

constexpr Color kShade = kBlack.withAlpha(170);
constexpr Color kPanel{18, 28, 34};
constexpr Color kEdge{190, 158, 88};
constexpr Color kFace{36, 54, 62};
constexpr Color kPressedFace{84, 112, 120};

std::shared_ptr<Node> makeBox(Size size, Color fill) {
    auto box = std::make_shared<Canvas>();
    box->setSize(size);
    box->addBox({{}, size}, fill, 3, kEdge);
    return box;
}

std::shared_ptr<Node> makeFace(std::string_view text, Size size, Color fill) {
    auto face = makeBox(size, fill);
    const auto label = face->add<Label>(text, 52);
    label->shrinkToFit(size.width - kPadding);
    label->setPosition(size.center());
    return face;
}

std::shared_ptr<Label> makeText(std::string_view text, float fontSize) {
    auto label = std::make_shared<Label>(text, fontSize);
    label->wrap(kTextWidth, Label::Align::Center);
    return label;
}

// A title that fits on a line stands out in large letters; a longer one wraps like the body
// rather than shrinking out of sight.
std::shared_ptr<Label> makeHeading(std::string_view title) {
    auto heading = std::make_shared<Label>(title, kTitleSize);
    if (heading->size().width <= kTextWidth) return heading;
    return makeText(title, kTextSize);
}

// A peer can send a text of any length, as the body or as the title, and the buttons must stay on
// the screen. Past a point the two shrink alike, and their lines grow longer to fill the width.
void fitTexts(Label& heading, Label& body) {
    constexpr float kRoom = kLongestMessage + kLongestTitle;
    const auto height = [&] { return heading.size().height + body.size().height; };
    if (height() <= kRoom) return;
    float scale = std::sqrt(kRoom / height());
    heading.wrap(kTextWidth / scale, Label::Align::Center);
    body.wrap(kTextWidth / scale, Label::Align::Center);
    scale = std::min(scale, kRoom / height());
    heading.setScale(scale);
    body.setScale(scale);
}

}  // namespace

Dialog::Dialog(std::string_view title, std::string_view message,
               const std::vector<Choice>& choices) {
    add<ColorRect>(size(), kShade)->setAnchor({});
    onBackKey([this] { removeFromParent(); });

    const auto heading = makeHeading(title);
    const auto body = makeText(message, kTextSize);
    fitTexts(*heading, *body);

    const float bodyBottom = kButtonHeight + 2 * kPadding;
    const float headingBottom = bodyBottom + body->boundingBox().size.height + kPadding / 2;
    const auto panel =
        makeBox({kWidth, headingBottom + heading->boundingBox().size.height + kPadding}, kPanel);
    panel->setAnchor({0.5f, 0.5f});
    panel->setPosition(size().center());
    addChild(panel);
    for (const auto& [label, bottom] : {std::pair(heading, headingBottom), {body, bodyBottom}}) {
        label->setAnchor({0.5f, 0});
        label->setPosition({kWidth / 2, bottom});
        panel->addChild(label);
    }
    addButtons(*panel, choices);
}

void Dialog::addButtons(Node& panel, const std::vector<Choice>& choices) {
    const float pitch = (kWidth - kPadding) / choices.size();
    const Size size{std::min(pitch - kPadding, kWidestButton), kButtonHeight};
    Point center{(kPadding + pitch) / 2, kPadding + kButtonHeight / 2};
    for (const Choice& choice : choices) {
        const auto choose = [this, action = choice.action] {
            removeFromParent();
            if (action) action();
        };
        panel
            .add<Button>(makeFace(choice.text, size, kFace),
                         makeFace(choice.text, size, kPressedFace), choose)
            ->setPosition(center);
        center.x += pitch;
    }
}

}  // namespace engine
