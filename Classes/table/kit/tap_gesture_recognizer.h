// Recognises a number of quick taps on one spot. Of two recognizers on a screen both hear every
// touch, the one added last first.
#pragma once

#include <optional>

#include "table/kit/gesture_recognizer.h"

class TapGestureRecognizer : public GestureRecognizer {
public:
    TapGestureRecognizer(unsigned fingers, unsigned taps, float maxSeconds)
        : GestureRecognizer(fingers, maxSeconds), taps(taps) {}
    static std::shared_ptr<TapGestureRecognizer> create(unsigned fingers, unsigned taps,
                                                        float maxSeconds) {
        return std::make_shared<TapGestureRecognizer>(fingers, taps, maxSeconds);
    }

    // Called at every reset, so also when a gesture starts, fails or runs out of time.
    std::function<void(TapGestureRecognizer&)> onTap;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    void reset();
    void fail();
    bool touchEndCheck(const engine::Touch& touch);
    // The id of a followed finger that went down near the point.
    std::optional<int> existNeighbor(engine::Point point) const;

    const unsigned taps;
    unsigned tapCounter = 0;
    std::map<int, unsigned> tapCounts;
};

// What the screens use: one finger, `taps` taps within half a second. `action` is given the point
// on the screen where the first tap went down.
std::shared_ptr<TapGestureRecognizer> addTapRecognizer(engine::Node& screen, unsigned taps,
                                                       std::function<void(engine::Point)> action);

// For a screen that takes both. The first tap of a double tap is heard as a single tap too.
void addGestureRecognizers(engine::Node& screen, std::function<void(engine::Point)> onSingleTap,
                           std::function<void(engine::Point)> onDoubleTap);
