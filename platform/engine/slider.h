// A horizontal slider from 0 to 100, anchored at its centre. setSize() stretches its track.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/sprite.h"

namespace engine {

class Slider : public Node {
public:
    Slider(std::string_view trackFrame, std::string_view progressFrame,
           std::string_view thumbFrame);

    void setSize(Size size) override;
    void setPercent(int percent);
    int percent() const { return percent_; }
    // Called whenever the user presses or drags the slider.
    void onChanged(std::function<void(int percent)> handler) { changed_ = std::move(handler); }

private:
    bool isGrabbedAt(Point location) const;
    void dragTo(Point location);

    std::shared_ptr<NineSlice> track_;
    std::shared_ptr<NineSlice> progress_;
    std::shared_ptr<Sprite> thumb_;
    int percent_ = 0;
    std::function<void(int)> changed_;
};

}  // namespace engine
