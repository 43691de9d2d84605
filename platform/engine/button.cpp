/*
 * Builds pressable nodes out of child pictures and a touch listener. Neither class keeps a
 * separate state flag: a button's pressed look and a check box's mark are read back from the
 * visibility of a child. Both act when the touch ends, and only if it ends inside the node.
 */
#include "engine/button.h"

namespace engine {

Button::Button(std::shared_ptr<Node> normal, std::shared_ptr<Node> pressed,
               std::function<void()> action)
    : normal_(std::move(normal)), pressed_(std::move(pressed)) {
    setAnchor({0.5f, 0.5f});
    // Must precede the loop, which centres both faces in this size.
    setSize(normal_->size());
    for (const auto& face : {normal_, pressed_}) {
        face->setAnchor({0.5f, 0.5f});
        face->setPosition(size().center());
        addChild(face);
    }
    showPressed(false);

    // Serves for both the start and the moves of a touch, so sliding off restores the normal face
    // and sliding back presses it again. The result says whether the finger is inside.
    const auto follow = [this](const Touch& touch) {
        showPressed(containsScreenPoint(touch.location));
        return pressed_->isVisible();
    };
    setTouchListener({.began = follow,
                      .moved = follow,
                      .ended =
                          [this, action = std::move(action)](const Touch& touch) {
                              // The face is reset even when the finger lifts outside. The action
                              // comes last because it may take the button off the screen, as the
                              // choices of Dialog do.
                              showPressed(false);
                              if (action && containsScreenPoint(touch.location)) action();
                          },
                      .cancelled = [this](const Touch&) { showPressed(false); },
                      .swallows = true});
}

void Button::showPressed(bool pressed) {
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

CheckBox::CheckBox(std::string_view boxFrame, std::string_view markFrame)
    : Sprite(boxFrame), mark_(add<Sprite>(markFrame)) {
    mark_->setPosition(size().center());
    setChecked(false);
}

// The handler must hold a function, since it is called without a check.
void CheckBox::onToggled(std::function<void(bool)> handler) {
    setTouchListener(
        {.began = [this](const Touch& touch) { return containsScreenPoint(touch.location); },
         .ended =
             [this, handler = std::move(handler)](const Touch& touch) {
                 if (!containsScreenPoint(touch.location)) return;
                 setChecked(!isChecked());
                 handler(isChecked());
             },
         .swallows = true});
}

}  // namespace engine
