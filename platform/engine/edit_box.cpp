/*
 * Edits one line of text from keyboard events and shows it with a caret. Committed text is kept as
 * code points, apart from the unfinished text of an input method. Each event changes one or both
 * in edit(), and refresh() then rebuilds the label, placeholder and caret from them.
 */
#include "engine/edit_box.h"

#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float kInset = 24;
constexpr float kCaretWidth = 4;
constexpr std::uint8_t kPlaceholderOpacity = 100;

bool isControl(char32_t code) {
    // The second range is DEL and the C1 controls, 0x7F to 0x9F.
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace

EditBox::EditBox(std::string_view backgroundFrame, Size size, float fontSize, std::size_t maxLength)
    : NineSlice(backgroundFrame, size),
      maxLength_(maxLength),
      label_(add<Label>("", fontSize)),
      placeholder_(add<Label>("", fontSize)),
      caret_(add<ColorRect>(Size{kCaretWidth, size.height * 0.7f}, kWhite)) {
    for (const auto& label : {label_, placeholder_}) {
        label->setAnchor({0, 0.5f});
        label->setPosition({kInset, size.height / 2});
        // A field 600 wide leaves 552 for the text.
        label->shrinkToFit(size.width - 2 * kInset);
    }
    placeholder_->setOpacity(kPlaceholderOpacity);
    caret_->run(Animation().blink(1, 1).repeatForever());
    refresh();
    onText([this](const TextEvent& event) { edit(event); });
}

std::string EditBox::text() const {
    return encodeUtf8(text_);
}

void EditBox::edit(const TextEvent& event) {
    // While an input method is composing, the editing keys are its own.
    const bool composing = !composition_.empty();
    switch (event.kind) {
        case TextEvent::Kind::Insert:
            // The inserted text takes the place of whatever was being composed.
            composition_.clear();
            for (const char32_t code : decodeUtf8(event.text)) {
                // Characters beyond the limit are dropped one by one: with a limit of 3, "ab" plus
                // "cd" gives "abc". Text being composed is not counted.
                if (!isControl(code) && text_.size() < maxLength_) text_.push_back(code);
            }
            break;
        case TextEvent::Kind::Compose:
            // Replaces the previous composition as a whole; an empty one gives the editing keys
            // back to the field.
            composition_ = event.text;
            break;
        case TextEvent::Kind::Backspace:
            // Removes one code point, however many bytes it takes in UTF-8.
            if (!composing && !text_.empty()) text_.pop_back();
            break;
        case TextEvent::Kind::Return:
            if (!composing && returned_) returned_();
            break;
    }
    refresh();
}

void EditBox::refresh() {
    label_->setText(text() + composition_);
    // Tests the label rather than text_, so the placeholder also goes away during composition.
    placeholder_->setVisible(label_->text().empty());
    // The label is anchored at its left edge, so its x plus its width is the end of the text: 24 +
    // 100 puts the caret at 124.
    caret_->setPosition(label_->position() + Point{label_->size().width, 0});
}

}  // namespace engine
