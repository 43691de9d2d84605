// The seconds left of a decision in a network game, shown under whatever the decision is about.
#pragma once

#include <functional>

#include "engine/label.h"

// Hidden while it is not running.
class CountDown : public engine::Label {
public:
    CountDown();

    // Counts in whole seconds. It stops before it calls `runOut`.
    void start(float seconds, std::function<void()> runOut);
    void stop();
    float restTime() const { return rest_time_; }

    // Moves under the lower left corner of a node.
    void placeUnder(const engine::Node& reference);

private:
    void setRestTime(float seconds);

    float rest_time_ = 0;
};
