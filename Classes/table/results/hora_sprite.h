// The line of the end-of-hand screen that gives a win's fu, han and points.
#pragma once

#include <memory>
#include <string_view>

#include "table/kit/scaled_sprite.h"

class HoraSprite : public ScaledSprite {
public:
    // The base class is built before the members, so addLabel can already be called in this list.
    // The three labels share y 0.5 and take x 0, 0.2 and 0.65, which keeps fu, han and points on
    // one line in fixed columns.
    HoraSprite(std::string_view frameName, float scale)
        : ScaledSprite(frameName, scale),
          fu_(addLabel(kFontScale, {0, 0.5f})),
          fan_(addLabel(kFontScale, {0.2f, 0.5f})),
          points_(addLabel(kFontScale, {0.65f, 0.5f})) {}

    void setFu(std::string_view text) { fu_->setText(text); }
    void setFan(std::string_view text) { fan_->setText(text); }
    void setHoraPoints(std::string_view text) { points_->setText(text); }

private:
    static constexpr float kFontScale = 40;

    std::shared_ptr<engine::Label> fu_;
    std::shared_ptr<engine::Label> fan_;
    std::shared_ptr<engine::Label> points_;
};
