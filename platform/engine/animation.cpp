/*
 * Plays a list of timed steps on a node. The builder calls append steps through then, each with a
 * starter that advance calls only when the step's turn comes, so that a tween begins from the
 * node's state at that moment. The tween gets the progress, and its last call is always with 1.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/node.h"

namespace engine {

Animation& Animation::wait(float seconds) {
    return tween(seconds, [](float) {});
}

Animation& Animation::scaleBy(float factor, float seconds) {
    return then(seconds, [factor](Node& node) {
        // Taken afresh at each start, so a repeated scaleBy(2) goes from 1 to 2, then to 4.
        return [&node, factor, from = node.scale()](float progress) {
            node.setScale(std::lerp(from, from * factor, progress));
        };
    });
}

Animation& Animation::fadeOut(float seconds) {
    return then(seconds, [](Node& node) {
        return [&node, from = node.opacity()](float progress) {
            node.setOpacity(static_cast<std::uint8_t>(from * (1 - progress)));
        };
    });
}

Animation& Animation::blink(int times, float seconds) {
    return then(seconds, [times](Node& node) {
        return [&node, times](float progress) {
            // Each blink is hidden first, then visible. At progress 1 fmod gives 0, which would
            // leave the node hidden without the first test.
            node.setVisible(progress == 1 || std::fmod(progress * times, 1.0f) > 0.5f);
        };
    });
}

Animation& Animation::tween(float seconds, std::function<void(float)> apply) {
    return then(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Animation& Animation::call(std::function<void()> function) {
    return tween(0, [function = std::move(function)](float) { function(); });
}

Animation& Animation::removeNode() {
    return then(0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

Animation& Animation::repeatForever() {
    // Steps that take no time would repeat within one frame without end.
    repeats_ = std::ranges::any_of(steps_, [](const Step& step) { return step.seconds > 0; });
    return *this;
}

Animation& Animation::then(float seconds, std::function<Tween(Node&)> start) {
    steps_.push_back({seconds, std::move(start)});
    return *this;
}

void Animation::advance(Node& node, float seconds) {
    elapsed_ += seconds;
    while (!over_ && current_ < steps_.size()) {
        const Step& step = steps_[current_];
        if (!tween_) tween_ = step.start(node);
        if (elapsed_ + kTimeTolerance < step.seconds) {
            tween_(static_cast<float>(elapsed_ / step.seconds));
            return;
        }
        // Time left over counts towards the next step: 0.7 seconds into a step of 0.5 start the
        // next one at 0.2.
        elapsed_ = std::max(0.0, elapsed_ - step.seconds);
        if (++current_ == steps_.size() && repeats_) current_ = 0;
        std::exchange(tween_, nullptr)(1);
    }
    over_ = true;
}

}  // namespace engine
