// The rest of the gesture kit: long press, drag, pinch and swipe.
#pragma once

#include "table/kit/gesture_recognizer.h"

// Reports RECOGNIZED once the fingers have rested long enough, and POSSIBLE when they are lifted.
class LongPressGestureRecognizer : public GestureRecognizer {
public:
    LongPressGestureRecognizer(float seconds, unsigned fingers)
        : GestureRecognizer(fingers, seconds) {}
    static std::shared_ptr<LongPressGestureRecognizer> create(float seconds, unsigned fingers) {
        return std::make_shared<LongPressGestureRecognizer>(seconds, fingers);
    }

    void reset();

    std::function<void(LongPressGestureRecognizer&)> onLongPress;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void timeout();
    void report(GestureStatus newStatus);
};

// What a drag and a pinch share: BEGAN when all fingers are down, CHANGED at every move, and
// RECOGNIZED when the last is lifted after a move.
class ContinuousGestureRecognizer : public GestureRecognizer {
public:
    engine::Point translation;  // of the fingers' middle, by the last move

protected:
    using GestureRecognizer::GestureRecognizer;

    // Sees the fingers' new positions while `touches` still holds the old ones.
    virtual void measure(const Fingers& /*moved*/) {}
    virtual void notify() = 0;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void report(GestureStatus newStatus);
};

class PanGestureRecognizer : public ContinuousGestureRecognizer {
public:
    explicit PanGestureRecognizer(unsigned fingers) : ContinuousGestureRecognizer(fingers) {}
    static std::shared_ptr<PanGestureRecognizer> create(unsigned fingers) {
        return std::make_shared<PanGestureRecognizer>(fingers);
    }

    std::function<void(PanGestureRecognizer&)> onPan;

private:
    void notify() override;
};

class PinchGestureRecognizer : public ContinuousGestureRecognizer {
public:
    PinchGestureRecognizer() : ContinuousGestureRecognizer(2) {}
    static std::shared_ptr<PinchGestureRecognizer> create() {
        return std::make_shared<PinchGestureRecognizer>();
    }

    std::function<void(PinchGestureRecognizer&)> onPinch;
    // Both by the last move.
    float pinchFactor = 0;
    float angle = 0;

private:
    void measure(const Fingers& moved) override;
    void notify() override;
    float computePinchFactor(const Fingers& moved) const;
    float computeAngle(const Fingers& moved) const;
};

// In degrees, positive for a clockwise turn from a to b.
float computeSignedAngle(engine::Point a, engine::Point b);

enum class SwipeDirection { NONE, UP, DOWN, LEFT, RIGHT };

// One quick, straight stroke.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    SwipeGestureRecognizer() : GestureRecognizer(1, 0.3f) {}
    static std::shared_ptr<SwipeGestureRecognizer> create() {
        return std::make_shared<SwipeGestureRecognizer>();
    }

    std::function<void(SwipeGestureRecognizer&)> onSwipe;
    SwipeDirection direction = SwipeDirection::NONE;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void swipeCheck(const engine::Touch& touch);
    void timeout();
    void report(GestureStatus newStatus);
};
