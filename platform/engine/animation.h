// A sequence of timed steps to play on a node:
//   banner->run(Animation().scaleBy(0.5f, 0.35f).call(speak).fadeOut(0.35f).removeNode());
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Node;

class Animation {
public:
    Animation& wait(float seconds);
    Animation& scaleBy(float factor, float seconds);
    Animation& fadeOut(float seconds);
    // Hides and shows the node `times` times, and leaves it visible.
    Animation& blink(int times, float seconds);
    // Calls `apply` every frame with the progress, from 0 to exactly 1.
    Animation& tween(float seconds, std::function<void(float)> apply);
    Animation& call(std::function<void()> function);
    Animation& removeNode();
    Animation& repeatForever();

private:
    friend class Node;

    using Tween = std::function<void(float progress)>;
    struct Step {
        float seconds;
        std::function<Tween(Node&)> start;  // reads the values that the step starts from
    };

    Animation& then(float seconds, std::function<Tween(Node&)> start);
    void advance(Node& node, float seconds);

    std::vector<Step> steps_;
    bool repeats_ = false;
    bool over_ = false;
    std::size_t current_ = 0;
    double elapsed_ = 0;  // within the current step
    Tween tween_;
};

}  // namespace engine
