#include "engine/dialog.h"

#include <algorithm>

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
constexpr float kLongestMessage = 700;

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

}  // namespace

Dialog::Dialog(std::string_view title, std::string_view message,
               const std::vector<Choice>& choices) {
    add<ColorRect>(size(), kShade)->setAnchor({});
    onBackKey([this] { removeFromParent(); });

    const auto heading = std::make_shared<Label>(title, 64);
    heading->shrinkToFit(kTextWidth);
    const auto body = std::make_shared<Label>(message, 48);
    body->wrap(kTextWidth, Label::Align::Center);
    // A peer can send a text of any length, and the buttons must stay on the screen.
    if (body->size().height > kLongestMessage)
        body->setScale(kLongestMessage / body->size().height);

    const float bodyBottom = kButtonHeight + 2 * kPadding;
    const float headingBottom = bodyBottom + body->boundingBox().size.height + kPadding / 2;
    const auto panel = makeBox({kWidth, headingBottom + heading->size().height + kPadding}, kPanel);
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
