/*
 * Sizes a picture by one factor and passes that factor on to its labels and icons. The constructor
 * sets the frame, and with it the size, before a derived class adds children, because place()
 * turns their fractions into positions from that size. Those positions are worked out once, when
 * the child is added.
 */
#include "table/kit/scaled_sprite.h"

namespace {

// In unscaled units, both sides together: at a factor of 1.45 a caption loses 40.6 of the width.
constexpr float kBorders = 28;

// Banners stand on these, which have no border to stay inside.
bool isTransparent(std::string_view frameName) {
    return frameName.starts_with("invisible") || frameName.ends_with("_op0.png");
}

}  // namespace

ScaledSprite::ScaledSprite(std::string_view frameName, float scale) : sizeFactor_(scale) {
    setScaledFrame(frameName);
}

void ScaledSprite::setScaledFrame(std::string_view frameName) {
    setFrame(frameName);
    // Without a frame there is nothing to measure, so the former size stays.
    if (frame()) setSize(frame()->size * sizeFactor_);
}

std::shared_ptr<engine::Label> ScaledSprite::addLabel(float fontScale, engine::Point at,
                                                      engine::Point anchor) {
    auto label = add<engine::Label>("", fontScale * sizeFactor_);
    place(*label, at, anchor);
    return label;
}

std::shared_ptr<NameLabel> ScaledSprite::addName(float fontScale, engine::Point at, float end) {
    // From 0.1 to an end of 0.84 the name gets 74 hundredths of the width.
    auto label = add<NameLabel>(fontScale * sizeFactor_, size().width * (end - at.x));
    place(*label, at, kLeftMiddle);
    return label;
}

std::shared_ptr<engine::Label> ScaledSprite::addCaption(float fontScale) {
    auto label = addLabel(fontScale, kMiddle, kMiddle);
    if (!isTransparent(frameName())) label->shrinkToFit(size().width - kBorders * sizeFactor_);
    return label;
}

std::shared_ptr<engine::Sprite> ScaledSprite::addIcon(std::string_view frameName, engine::Point at,
                                                      engine::Point anchor) {
    auto icon = add<ScaledSprite>(frameName, sizeFactor_);
    place(*icon, at, anchor);
    return icon;
}

void ScaledSprite::place(engine::Node& child, engine::Point at, engine::Point anchor) const {
    child.setAnchor(anchor);
    child.setPosition(size().at(at.x, at.y));
}
