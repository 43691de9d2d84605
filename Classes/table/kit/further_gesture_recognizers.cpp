/*
 * Each recognizer is a small state machine over `touches`, which maps a touch id to the position
 * that later moves are compared with. Long press and swipe work against a timeout, while drag and
 * pinch share a base that compares each move with the one before. Results such as `location` or
 * `direction` are stored before the report, so a callback can read them from the recognizer it is
 * given.
 */
#include "table/kit/further_gesture_recognizers.h"

#include <numbers>

using engine::Point;
using engine::Touch;
using enum GestureStatus;

namespace {

constexpr float kLongPressDrift = 50;
// Both limits are fractions of the width, for vertical strokes too.
constexpr float kSwipeLength = 0.04f * engine::kVisibleSize.width;
constexpr float kSwipeDrift = 0.02f * engine::kVisibleSize.width;

// From the second of two fingers to the first.
Point span(const std::map<int, Point>& pair) {
    // The map is ordered by touch id, so the two fingers keep their roles from move to move and
    // the angles stay comparable. The map must not be empty.
    return pair.begin()->second - pair.rbegin()->second;
}

SwipeDirection directionOf(Point move) {
    // If the visible width were 1000, the limits would be 40 and 20: a move of (50, 10) is RIGHT,
    // but (50, 30) is too slanted and gives NONE.
    if (std::abs(move.x) > kSwipeLength && std::abs(move.y) < kSwipeDrift) {
        return move.x > 0 ? SwipeDirection::RIGHT : SwipeDirection::LEFT;
    }
    if (std::abs(move.y) > kSwipeLength && std::abs(move.x) < kSwipeDrift) {
        return move.y > 0 ? SwipeDirection::UP : SwipeDirection::DOWN;
    }
    return SwipeDirection::NONE;
}

}  // namespace

void LongPressGestureRecognizer::reset() {
    cancelTimeout();
    touches.clear();
}

bool LongPressGestureRecognizer::onTouchBegan(const Touch& touch) {
    if (touches.empty()) {
        status = POSSIBLE;
        // The time runs from the first finger; the others must join before it is over.
        scheduleTimeout([this] { timeout(); });
    }
    if (touches.size() >= fingers) {
        // One finger too many spoils the press, and the timeout then finds the status changed and
        // does nothing.
        report(FAILED);
        return false;
    }
    touches[touch.id] = touch.location;
    return true;
}

void LongPressGestureRecognizer::onTouchMoved(const Touch& touch) {
    const auto finger = touches.find(touch.id);
    if (status != POSSIBLE || finger == touches.end()) return;
    // The stored position stays where the finger came down, so drift adds up: two moves of 30 the
    // same way make 60 and fail. The callback hears of it only when a finger is lifted.
    if (distance(finger->second, touch.location) >= kLongPressDrift) status = FAILED;
}

void LongPressGestureRecognizer::onTouchEnded(const Touch& touch) {
    touches.erase(touch.id);
    if (status == RECOGNIZED && touches.empty()) {
        report(POSSIBLE);
    } else if (touches.size() < fingers) {
        report(FAILED);
    }
}

void LongPressGestureRecognizer::onTouchCancelled(const Touch& touch) {
    // Set first so that onTouchEnded cannot take the lift for the end of a recognized press.
    status = FAILED;
    onTouchEnded(touch);
}

void LongPressGestureRecognizer::timeout() {
    if (status != POSSIBLE || touches.size() != fingers) return;
    location = mean(touches);
    report(RECOGNIZED);
}

void LongPressGestureRecognizer::report(GestureStatus newStatus) {
    status = newStatus;
    if (onLongPress) onLongPress(*this);
}

bool ContinuousGestureRecognizer::onTouchBegan(const Touch& touch) {
    // A surplus finger is refused without disturbing the gesture under way.
    if (touches.size() == fingers) return false;
    status = POSSIBLE;
    touches[touch.id] = touch.location;
    if (touches.size() == fingers) {
        location = mean(touches);
        report(BEGAN);
    }
    return true;
}

void ContinuousGestureRecognizer::onTouchMoved(const Touch& touch) {
    if (touches.size() != fingers) return;
    Fingers moved = touches;
    moved[touch.id] = touch.location;
    // measure and the translation both need the old positions, so `touches` is replaced only
    // afterwards. With fingers at (0, 0) and (10, 0), moving the second to (20, 0) shifts the
    // middle by 5 and gives a pinch factor of 2.
    measure(moved);
    location = mean(moved);
    translation = location - mean(touches);
    touches = std::move(moved);
    report(CHANGED);
}

void ContinuousGestureRecognizer::onTouchEnded(const Touch& touch) {
    touches.erase(touch.id);
    // Fingers lifted without any move leave the status at BEGAN, and nothing is reported.
    if (status == CHANGED && touches.empty()) report(RECOGNIZED);
}

void ContinuousGestureRecognizer::onTouchCancelled(const Touch& touch) {
    // FAILED replaces CHANGED before the touch is dropped, which keeps onTouchEnded from reporting
    // success.
    report(FAILED);
    onTouchEnded(touch);
}

void ContinuousGestureRecognizer::report(GestureStatus newStatus) {
    status = newStatus;
    notify();
}

void PanGestureRecognizer::notify() {
    if (onPan) onPan(*this);
}

void PinchGestureRecognizer::measure(const Fingers& moved) {
    pinchFactor = computePinchFactor(moved);
    angle = computeAngle(moved);
}

void PinchGestureRecognizer::notify() {
    if (onPinch) onPinch(*this);
}

// Fingers that start from one spot have no distance to compare with.
float PinchGestureRecognizer::computePinchFactor(const Fingers& moved) const {
    const float before = span(touches).length();
    return before == 0 ? 1 : span(moved).length() / before;
}

float PinchGestureRecognizer::computeAngle(const Fingers& moved) const {
    return computeSignedAngle(span(touches), span(moved));
}

float computeSignedAngle(Point a, Point b) {
    // A zero vector has no direction to measure from.
    if (a == Point{} || b == Point{}) return 0;
    const float cross = a.x * b.y - a.y * b.x;
    const float degrees =
        std::atan2(std::abs(cross), a.x * b.x + a.y * b.y) * 180 / std::numbers::pi_v<float>;
    // From (1, 0) to (0, 1) the cross product is 1 and the result -90.
    return cross > 0 ? -degrees : degrees;
}

bool SwipeGestureRecognizer::onTouchBegan(const Touch& touch) {
    if (!touches.empty()) {
        // A second finger ends the attempt; the first stays tracked, but its moves are no longer
        // checked.
        report(FAILED);
        return false;
    }
    status = POSSIBLE;
    scheduleTimeout([this] { timeout(); });
    touches[touch.id] = touch.location;
    return true;
}

void SwipeGestureRecognizer::onTouchMoved(const Touch& touch) {
    if (status == POSSIBLE) swipeCheck(touch);
}

// Each move is measured from the one before, so only a fast stroke is long enough.
void SwipeGestureRecognizer::swipeCheck(const Touch& touch) {
    const auto finger = touches.find(touch.id);
    if (finger == touches.end()) return;
    // The exchange stores the new position and yields the old one in a single step.
    const SwipeDirection found =
        directionOf(touch.location - std::exchange(finger->second, touch.location));
    if (found == SwipeDirection::NONE) return;
    direction = found;
    // Leaving POSSIBLE here means that one stroke is reported once, however far it goes on.
    report(RECOGNIZED);
}

void SwipeGestureRecognizer::onTouchEnded(const Touch& touch) {
    touches.erase(touch.id);
}

void SwipeGestureRecognizer::onTouchCancelled(const Touch& touch) {
    status = FAILED;
    onTouchEnded(touch);
}

void SwipeGestureRecognizer::timeout() {
    // Running out of time is silent: the callback is not told.
    if (status == POSSIBLE) status = FAILED;
}

void SwipeGestureRecognizer::report(GestureStatus newStatus) {
    status = newStatus;
    if (onSwipe) onSwipe(*this);
}
