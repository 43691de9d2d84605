#include "engine/slider.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kFull = 100;

Size frameSize(std::string_view name) {
    const Frame* const frame = findFrame(name);
    return frame ? frame->size : Size{};
}

}  // namespace

Slider::Slider(std::string_view trackFrame, std::string_view progressFrame,
               std::string_view thumbFrame)
    : track_(add<NineSlice>(trackFrame, Size{})),
      progress_(add<NineSlice>(progressFrame, Size{})),
      thumb_(add<Sprite>(thumbFrame)) {
    setAnchor({0.5f, 0.5f});
    track_->setAnchor({});
    progress_->setAnchor({});
    Slider::setSize(frameSize(trackFrame));

    const auto drag = [this](const Touch& touch) { dragTo(touch.location); };
    setTouchListener({.began =
                          [this](const Touch& touch) {
                              if (!isGrabbedAt(touch.location)) return false;
                              dragTo(touch.location);
                              return true;
                          },
                      .moved = drag,
                      .ended = drag,
                      .swallows = true});
}

void Slider::setSize(Size size) {
    Node::setSize(size);
    track_->setSize(size);
    setPercent(percent_);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, kFull);
    const Point thumb = size().at(float(percent_) / kFull, 0.5f);
    thumb_->setPosition(thumb);
    progress_->setSize({thumb.x, size().height});
}

// The track is thin, so the whole band that the thumb sweeps counts.
bool Slider::isGrabbedAt(Point location) const {
    const Size thumb = thumb_->size();
    const Size band{size().width + thumb.width, std::max(size().height, thumb.height)};
    return Rect{size().center() - band.center(), band}.contains(toScreen().inverse()(location));
}

void Slider::dragTo(Point location) {
    setPercent(std::lround(toScreen().inverse()(location).x / size().width * kFull));
    if (changed_) changed_(percent_);
}

}  // namespace engine
