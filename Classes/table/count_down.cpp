/*
 * Runs a label from one repeating timer, with the stored time and the text changing together in
 * setRestTime.
 */
#include "table/count_down.h"

#include <string>

namespace {

constexpr char kTick[] = "tick";

}  // namespace

CountDown::CountDown() : Label("", 32) {
    // Anchored at its left edge, so the text keeps its start when the number of digits changes.
    setAnchor({0, 0.5f});
    setOutline(engine::kBlack);
    setVisible(false);
}

void CountDown::start(float seconds, std::function<void()> runOut) {
    setRestTime(seconds);
    setVisible(true);
    schedule(kTick, 1, [this, runOut = std::move(runOut)](float elapsed) {
        setRestTime(rest_time_ - elapsed);
        if (rest_time_ > 0) return;
        stop();
        runOut();
    });
}

void CountDown::stop() {
    setVisible(false);
    unschedule(kTick);
}

void CountDown::placeUnder(const engine::Node& reference) {
    setPosition(reference.screenBox().origin - engine::Point{0, 20});
}

void CountDown::setRestTime(float seconds) {
    rest_time_ = seconds;
    // The cast drops the fraction, so 4.9 shows as 4.
    setText(std::to_string(static_cast<int>(seconds)));
}
