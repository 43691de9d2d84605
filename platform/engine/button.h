// Things to press: a button with two pictures, and a check box.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/sprite.h"

namespace engine {

// Shows `pressed` while a finger is on it, and acts when the finger is lifted there. It has the
// size of `normal`, is anchored at its centre and swallows its touches.
class Button : public Node {
public:
    Button(std::shared_ptr<Node> normal, std::shared_ptr<Node> pressed,
           std::function<void()> action);

private:
    void showPressed(bool pressed);

    std::shared_ptr<Node> normal_;
    std::shared_ptr<Node> pressed_;
};

class CheckBox : public Sprite {
public:
    // `mark` is laid over `box` while it is checked.
    CheckBox(std::string_view boxFrame, std::string_view markFrame);

    void setChecked(bool checked) { mark_->setVisible(checked); }
    bool isChecked() const { return mark_->isVisible(); }
    // Makes the box answer taps: it toggles, then reports its new state. Without a handler it only
    // displays, and touches pass through it.
    void onToggled(std::function<void(bool checked)> handler);

private:
    std::shared_ptr<Sprite> mark_;
};

}  // namespace engine
