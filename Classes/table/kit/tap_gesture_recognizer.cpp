/*
 * Counts taps by following where fingers first went down. The first touch starts the gesture and
 * its time limit, moves can fail it, and releases are counted until the wanted number is reached.
 * Every outcome passes through reset(), which tells onTap and clears the counts, so status must be
 * set before it is called.
 */
#include "table/kit/tap_gesture_recognizer.h"

#include <algorithm>

using engine::Point;
using engine::Touch;

namespace {

constexpr float kNear = 100;
constexpr float kTapSeconds = 0.5f;

}  // namespace

bool TapGestureRecognizer::onTouchBegan(const Touch& touch) {
    if (touches.empty()) {
        // Set before reset(), which calls onTap: a RECOGNIZED left from the last gesture would run
        // the action again.
        status = GestureStatus::POSSIBLE;
        reset();
        // Must follow reset(), which cancels any pending timeout. Later taps don't renew it, so
        // the limit covers the whole gesture.
        scheduleTimeout([this] { reset(); });
    }
    // A further tap has the id of the first, and is measured from where that one went down.
    touches.try_emplace(touch.id, touch.location);
    if (touches.size() <= fingers) return true;
    fail();
    return false;
}

void TapGestureRecognizer::onTouchMoved(const Touch& touch) {
    if (status == GestureStatus::POSSIBLE && !existNeighbor(touch.location)) fail();
}

void TapGestureRecognizer::onTouchEnded(const Touch& touch) {
    if (status != GestureStatus::POSSIBLE || touches.size() != fingers) return;
    if (touchEndCheck(touch)) ++tapCounter;
    if (tapCounter != taps) return;
    status = GestureStatus::RECOGNIZED;
    // Has to come before reset() empties the touches.
    location = mean(touches);
    reset();
}

void TapGestureRecognizer::onTouchCancelled(const Touch&) {
    fail();
}

void TapGestureRecognizer::reset() {
    if (onTap) onTap(*this);
    cancelTimeout();
    touches.clear();
    tapCounts.clear();
    tapCounter = 0;
}

void TapGestureRecognizer::fail() {
    status = GestureStatus::FAILED;
    reset();
}

// Whether this release completes a tap of all the fingers.
bool TapGestureRecognizer::touchEndCheck(const Touch& touch) {
    if (const auto id = existNeighbor(touch.location)) ++tapCounts[*id];
    // A finger is done when it is one tap ahead of the completed rounds. With two fingers, the
    // first release gives one done and the second gives two, which completes the round.
    const auto done = [this](const auto& count) { return count.second == tapCounter + 1; };
    return std::ranges::count_if(tapCounts, done) == fingers;
}

std::optional<int> TapGestureRecognizer::existNeighbor(Point point) const {
    for (const auto& [id, position] : touches) {
        if (distance(position, point) <= kNear) return id;
    }
    return std::nullopt;
}

std::shared_ptr<TapGestureRecognizer> addTapRecognizer(engine::Node& screen, unsigned taps,
                                                       std::function<void(Point)> action) {
    auto recognizer = screen.add<TapGestureRecognizer>(1, taps, kTapSeconds);
    recognizer->onTap = [action = std::move(action)](TapGestureRecognizer& tap) {
        // onTap also runs for starts, failures and timeouts, so only the status tells a real tap.
        if (tap.status == GestureStatus::RECOGNIZED) action(tap.location);
    };
    return recognizer;
}

// The two recognizers keep separate counts, so a single tap is reported without waiting to see
// whether a second follows.
void addGestureRecognizers(engine::Node& screen, std::function<void(Point)> onSingleTap,
                           std::function<void(Point)> onDoubleTap) {
    addTapRecognizer(screen, 2, std::move(onDoubleTap));
    addTapRecognizer(screen, 1, std::move(onSingleTap));
}
