// A one-line text field, anchored at its centre. It takes the keyboard for as long as it is shown.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/sprite.h"

namespace engine {

class EditBox : public NineSlice {
public:
    // `maxLength` counts characters, not bytes. Control characters are never taken.
    EditBox(std::string_view backgroundFrame, Size size, float fontSize, std::size_t maxLength);

    void setPlaceholder(std::string_view text) { placeholder_->setText(text); }
    std::string text() const;
    // Called when Return is pressed.
    void onReturn(std::function<void()> handler) { returned_ = std::move(handler); }

private:
    void edit(const TextEvent& event);
    void refresh();

    std::size_t maxLength_;
    std::u32string text_;
    std::string composition_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Label> placeholder_;
    std::shared_ptr<ColorRect> caret_;
    std::function<void()> returned_;
};

}  // namespace engine
