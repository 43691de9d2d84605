/*
 * Drives the gesture recognizers with scripted fingers and compares the statuses they report. A
 * recognizer under watch appends each status to one shared list, which takeReports hands over and
 * empties, so that every case starts with nothing heard. Many of the cases lie just on either side
 * of a limit of distance, time or number of fingers, and so pin that limit down. Screen
 * coordinates grow upwards.
 */
#include "support/screen_test.h"
#include "table/kit/further_gesture_recognizers.h"
#include "table/kit/tap_gesture_recognizer.h"

namespace {

using engine::Point;
using support::IsAt;
using testing::ElementsAre;
using enum GestureStatus;

constexpr Point kSpot{500, 500};

class Gestures : public support::ScreenTest {
protected:
    // Puts the recognizer on the scene, sized, with its reports going to `reports`.
    template <class T>
    T& watch(std::shared_ptr<T> recognizer, std::function<void(T&)> T::*callback) {
        (*recognizer).*callback = [this](T& reporter) { reports.push_back(reporter.status); };
        scene->addChild(recognizer);
        // The node gets its size in this frame; before it, a touch would not yet begin on the
        // node.
        driver.step();
        return *recognizer;
    }

    // A tap has half a second, a limit shared by the tests that use this.
    TapGestureRecognizer& watchTaps(unsigned fingers, unsigned taps) {
        return watch(TapGestureRecognizer::create(fingers, taps, 0.5f),
                     &TapGestureRecognizer::onTap);
    }

    std::vector<GestureStatus> takeReports() { return std::exchange(reports, {}); }

    std::vector<GestureStatus> reports;
};

TEST_F(Gestures, ATapMayWanderAHundredUnitsForHalfASecond) {
    const auto& tap = watchTaps(1, 1);
    // A wander of exactly 100 is still a tap and 100.01 is not. Running out of time is no failure:
    // at 0.5 seconds the recognizer reports POSSIBLE a second time instead of FAILED.
    const struct {
        float wander;
        float seconds;
        GestureStatus outcome;
    } cases[] = {{100, 0.48f, RECOGNIZED}, {100.01f, 0, FAILED}, {0, 0.5f, POSSIBLE}};
    for (const auto& [wander, seconds, outcome] : cases) {
        driver.press(kSpot);
        driver.moveTo(kSpot + Point{wander, 0});
        driver.advance(seconds);
        driver.release(kSpot + Point{wander, 0});
        // Lets the time limit pass, so that one case cannot run into the next.
        driver.advance(1);
        EXPECT_THAT(takeReports(), ElementsAre(POSSIBLE, outcome)) << wander << ' ' << seconds;
    }
    EXPECT_EQ(tap.location, kSpot);
}

TEST_F(Gestures, ADoubleTapIsMeasuredFromItsFirstTouch) {
    std::string log;
    // The point reported must be that of the first touch, even when the second lands 60 units
    // away; any other would be logged as astray.
    addTapRecognizer(*scene, 2,
                     [&](Point point) { log += point == kSpot ? "double " : "astray "; });
    addTapRecognizer(*scene, 1, [&](Point) { log += "single "; });
    driver.step();
    // The single-tap recognizer hears both taps in every case, and the second of them before the
    // double tap is reported. At 120 units apart, or after 0.6 seconds, only the singles remain.
    const struct {
        float apart;
        float pause;
        const char* heard;
    } cases[] = {{60, 0.3f, "single single double "},
                 {120, 0.3f, "single single "},
                 {0, 0.6f, "single single "}};
    for (const auto& [apart, pause, heard] : cases) {
        driver.tap(kSpot);
        driver.advance(pause);
        driver.tap(kSpot + Point{apart, 0});
        driver.advance(1);
        EXPECT_EQ(std::exchange(log, ""), heard);
    }
}

TEST_F(Gestures, ATapTakesExactlyItsNumberOfFingers) {
    const auto tapWith = [this](int fingers) {
        // The fingers go down at x = 300, 600 and 900, all of them before the first is lifted.
        for (int id = 0; id < fingers; ++id) driver.press({300.0f * (id + 1), 500}, id);
        for (int id = 0; id < fingers; ++id) driver.release({300.0f * (id + 1), 500}, id);
        driver.advance(1);
        return takeReports().back();
    };
    const auto& tap = watchTaps(2, 1);
    // Too few fingers leave the gesture POSSIBLE, while one too many makes it fail.
    EXPECT_EQ(tapWith(1), POSSIBLE);
    EXPECT_EQ(tapWith(3), FAILED);
    EXPECT_EQ(tapWith(2), RECOGNIZED);
    // The middle of the two fingers: (300 + 600) / 2 = 450.
    EXPECT_THAT(tap.location, IsAt(450, 500));
}

TEST_F(Gestures, OnlyTouchesThatBeginOnTheNodeCount) {
    auto& tap = watchTaps(1, 1);
    // With a width of 490, x = 500 lies just outside the node and x = 480 inside it. A drag from
    // outside is ignored to its end, while one that starts inside may leave the node and still be
    // a tap, having moved only 20 units.
    tap.setSize({490, 1000});
    driver.step();
    driver.drag(kSpot, {480, 500});
    EXPECT_THAT(takeReports(), ElementsAre());
    driver.drag({480, 500}, kSpot);
    EXPECT_THAT(takeReports(), ElementsAre(POSSIBLE, RECOGNIZED));
}

TEST_F(Gestures, TheDebugModeShowsTheAreaAndTheFingersTrail) {
    auto& tap = watchTaps(1, 1);
    tap.setDebugMode(true, tap.kDebugArea | tap.kDebugTouches);
    const auto shapes = [this] { return driver.find<engine::Canvas>()->shapes().size(); };
    // Counted before the touch, so the test does not depend on how many shapes draw the area.
    const std::size_t area = shapes();
    driver.press(kSpot);
    driver.moveTo(kSpot);
    EXPECT_EQ(shapes(), area + 2);
    driver.release(kSpot);
    EXPECT_EQ(shapes(), area);
    tap.setDebugMode(false, 0);
    // Leaving the debug mode removes the canvas itself, not just its shapes.
    EXPECT_EQ(driver.find<engine::Canvas>(), nullptr);
}

TEST_F(Gestures, ALongPressMustRestUntilItsTime) {
    watch(LongPressGestureRecognizer::create(1, 1), &LongPressGestureRecognizer::onLongPress);
    const auto press = [this](float drift, float seconds) {
        driver.press(kSpot);
        driver.moveTo(kSpot + Point{drift, 0});
        driver.advance(seconds);
        driver.release(kSpot);
        driver.advance(2);
        return takeReports();
    };
    // A drift of 49 is still rest and 50 is not. Lifting the finger after 0.9 seconds, short of
    // the full second, fails too.
    EXPECT_THAT(press(49, 1), ElementsAre(RECOGNIZED, POSSIBLE));
    EXPECT_THAT(press(50, 1), ElementsAre(FAILED));
    EXPECT_THAT(press(0, 0.9f), ElementsAre(FAILED));
}

TEST_F(Gestures, APanReportsTheShiftOfItsFingersMiddle) {
    const auto& pan = watch(PanGestureRecognizer::create(2), &PanGestureRecognizer::onPan);
    driver.press({100, 100}, 0);
    driver.press({300, 100}, 1);
    driver.moveTo({340, 120}, 1);
    // The middle goes from (200, 100) to (220, 110), though only one finger has moved: its shift
    // of (40, 20) counts by half.
    EXPECT_THAT(pan.translation, IsAt(20, 10));
    EXPECT_THAT(pan.location, IsAt(220, 110));
    driver.release({100, 100}, 0);
    driver.release({340, 120}, 1);
    EXPECT_THAT(takeReports(), ElementsAre(BEGAN, CHANGED, RECOGNIZED));
}

TEST_F(Gestures, APinchReportsItsSpreadAndItsClockwiseTurn) {
    const auto& pinch = watch(PinchGestureRecognizer::create(), &PinchGestureRecognizer::onPinch);
    driver.press(kSpot, 0);
    // Both fingers start on one spot, so their distance is 0 and no ratio can be formed from it.
    // The first move sets the distance of 100 that counts as factor 1.
    driver.press(kSpot, 1);
    driver.moveTo({600, 500}, 1);
    EXPECT_EQ(pinch.pinchFactor, 1);
    driver.moveTo({500, 350}, 1);
    // The distance is now 150, against 100 at first. The second finger has gone from the right of
    // the first to straight below it, a quarter turn clockwise.
    EXPECT_FLOAT_EQ(pinch.pinchFactor, 1.5f);
    EXPECT_FLOAT_EQ(pinch.angle, 90);
    driver.moveTo({600, 400}, 1);
    // The angle is the turn since the last move, not since the start: from straight below back to
    // the lower right is 45 degrees anticlockwise.
    EXPECT_FLOAT_EQ(pinch.angle, -45);
    driver.stage().input().cancelTouches();
    EXPECT_EQ(takeReports().back(), FAILED);
}

TEST_F(Gestures, ASwipeIsOneLongStraightMoveMadeInTime) {
    using enum SwipeDirection;
    auto& swipe = watch(SwipeGestureRecognizer::create(), &SwipeGestureRecognizer::onSwipe);
    // Each step is made twice. Steps of 89 are long enough and those of 88 are not; a sideways
    // part of 44 is allowed and 45 is too much. Waiting 0.3 seconds before moving is too slow.
    const struct {
        Point step;
        float delay;
        SwipeDirection direction;
    } cases[] = {{{100, 20}, 0, RIGHT}, {{-100, 0}, 0, LEFT}, {{0, 89}, 0, UP},
                 {{44, -100}, 0, DOWN}, {{88, 0}, 0, NONE},   {{100, 45}, 0, NONE},
                 {{100, 0}, 0.3f, NONE}};
    for (const auto& [step, delay, direction] : cases) {
        // The recognizer keeps its last direction, so without this a failed swipe would show that
        // of an earlier case.
        swipe.direction = NONE;
        driver.press(kSpot);
        driver.advance(delay);
        driver.moveTo(kSpot + step);
        driver.moveTo(kSpot + step * 2);
        driver.release(kSpot + step * 2);
        EXPECT_EQ(swipe.direction, direction) << step.x << ' ' << step.y;
        // A failed swipe reports nothing at all, unlike a failed tap or long press.
        EXPECT_EQ(takeReports().size(), direction == NONE ? 0u : 1u);
    }
}

}  // namespace
