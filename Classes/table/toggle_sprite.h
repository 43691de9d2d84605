// A button beside the table's centre that can stay pressed. The screen's tap recognizer works it.
#pragma once

#include <string_view>

#include "table/kit/look.h"
#include "table/kit/text_sprite.h"

class ToggleSprite : public TextSprite {
public:
    ToggleSprite(std::string_view key, float scale)
        : TextSprite(look::kPanelButton.normalFrame, scale, 56) {
        setText(key);
    }

    void setPressed(bool pressed) {
        setScaledFrame(pressed ? look::kPanelButton.pressedFrame : look::kPanelButton.normalFrame);
        setTextColor(pressed ? engine::kBlack : engine::kWhite);
    }
};
