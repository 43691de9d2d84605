// A picture with one centred, translated label: the face of a button, or a banner.
#pragma once

#include <memory>
#include <string_view>

#include "table/kit/scaled_sprite.h"

class TextSprite : public ScaledSprite {
public:
    TextSprite(std::string_view frameName, float scale, float fontScale);
    // Null when there is no such frame.
    static std::shared_ptr<TextSprite> create(std::string_view frameName, float scale,
                                              float fontScale) {
        return createOn<TextSprite>(frameName, scale, fontScale);
    }

    void setText(std::string_view key);
    void setTextColor(engine::Color color) { label_->setColor(color); }
    engine::Label& label() { return *label_; }

private:
    std::shared_ptr<engine::Label> label_;
};
