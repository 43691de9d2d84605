// The base of the panels and buttons: a picture enlarged by a screen's size factor, with labels and
// icons placed at fractions of its size and enlarged alike.
#pragma once

#include <memory>
#include <string_view>

#include "engine/label.h"
#include "engine/sprite.h"
#include "table/kit/name_label.h"

class ScaledSprite : public engine::Sprite {
public:
    static constexpr engine::Point kLeftMiddle{0, 0.5f};
    static constexpr engine::Point kMiddle{0.5f, 0.5f};

    ScaledSprite(std::string_view frameName, float scale);

    // Changes the picture and keeps the enlargement.
    void setScaledFrame(std::string_view frameName);

protected:
    // Null when there is no such frame.
    template <class T, class... Args>
    static std::shared_ptr<T> createOn(std::string_view frameName, Args... args) {
        return engine::findFrame(frameName) ? std::make_shared<T>(frameName, args...) : nullptr;
    }

    std::shared_ptr<engine::Label> addLabel(float fontScale, engine::Point at,
                                            engine::Point anchor = kLeftMiddle);
    // A player's name, starting at `at` and reaching no further right than `end`, a share of the
    // width.
    std::shared_ptr<NameLabel> addName(float fontScale, engine::Point at, float end);
    std::shared_ptr<engine::Sprite> addIcon(std::string_view frameName, engine::Point at,
                                            engine::Point anchor = kLeftMiddle);

    // A label in the middle, made smaller when it would run over the picture's border.
    std::shared_ptr<engine::Label> addCaption(float fontScale);

private:
    void place(engine::Node& child, engine::Point at, engine::Point anchor) const;

    float sizeFactor_;
};
