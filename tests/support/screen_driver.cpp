/*
 * Drives an engine stage inside the test's own process. Touches, keys and text go straight to the
 * stage's input, and its time moves only through step(). press(), moveTo() and release() merely
 * hand on the touch, so the caller must step; tap(), drag(), typing and keys step once themselves.
 * Texts and sprites are looked up among the visible nodes, while pictures need the offscreen
 * window that the first capture makes.
 */
#include "support/screen_driver.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/viewport.h"
#include "engine/window.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver never frees what its statics hold. Left loaded it still holds them at exit, and the
// leak check can stay on for everything else.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

#ifdef __SANITIZE_THREAD__
// The software renderer's threads and their locks are not built for the sanitizer.
[[maybe_unused]] static const int singleThreadedRenderer = setenv("LP_NUM_THREADS", "0", true);
#endif

namespace support {
namespace {

using engine::Point;

constexpr std::chrono::minutes kPatience{2};

class RecordingAudio : public engine::Audio {
public:
    explicit RecordingAudio(std::vector<PlayedSound>& played) : played_(played) {}

private:
    void load(const std::string&) override {}
    void play(const std::string& file, float gain) override { played_.push_back({file, gain}); }

    // The stage owns this object but the list stays with the driver, where it can be read after
    // the sounds were asked for.
    std::vector<PlayedSound>& played_;
};

}  // namespace

ScreenDriver::ScreenDriver(engine::Size pixels)
    : stage_(std::make_unique<RecordingAudio>(sounds_)) {
    stage_.setDisplay({pixels});
    engine::loadAtlas("all_sprites.plist");
}

ScreenDriver::~ScreenDriver() = default;

void ScreenDriver::step(float seconds) {
    stage_.advance(seconds);
    stage_.endFrame();
}

void ScreenDriver::advance(float seconds) {
    // Rounds to whole frames: 2.6 frames' worth of time makes three steps, and 0.4 makes none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

bool ScreenDriver::stepUntil(const std::function<bool()>& done, float secondsPerStep) {
    // The limit is in real time, whatever the stage's clock says, so long steps can cover hours of
    // play within it.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step(secondsPerStep);
        // Gives other threads a chance to run, since what they do doesn't hurry along with the
        // stage's time.
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    return true;
}

void ScreenDriver::press(Point point, int finger) {
    stage_.input().touchBegan({finger, point});
}

void ScreenDriver::moveTo(Point point, int finger) {
    stage_.input().touchMoved({finger, point});
}

void ScreenDriver::release(Point point, int finger) {
    stage_.input().touchEnded({finger, point});
}

void ScreenDriver::tap(Point point) {
    // Both ends of the touch arrive before the one step, with no frame in between.
    press(point);
    release(point);
    step();
}

engine::Point ScreenDriver::placeOf(std::string_view text) const {
    const auto label = findLabel(text);
    if (!label) {
        // Listing the texts that are there makes a failed test tell which screen it was on.
        throw std::runtime_error(
            fmt::format("no \"{}\" to tap among: {}", text, fmt::join(texts(), " | ")));
    }
    return label->screenBox().center();
}

void ScreenDriver::doubleTap(Point point) {
    tap(point);
    tap(point);
}

void ScreenDriver::drag(Point from, Point to) {
    press(from);
    // The way is made in two moves, not one leap: from (0, 0) to (100, 40) it passes (50, 20).
    moveTo((from + to) * 0.5f);
    moveTo(to);
    release(to);
    step();
}

void ScreenDriver::turnWheel(Point point, float notches) {
    stage_.input().wheelTurned(point, notches);
    step();
}

void ScreenDriver::type(const std::string& text) {
    stage_.input().textEdited({engine::TextEvent::Kind::Insert, text});
    step();
}

void ScreenDriver::pressKey(engine::TextEvent::Kind key) {
    stage_.input().textEdited({key});
    step();
}

void ScreenDriver::pressBack() {
    stage_.input().backKeyReleased();
    step();
}

std::vector<std::shared_ptr<engine::Node>> ScreenDriver::visibleNodes() const {
    std::vector<std::shared_ptr<engine::Node>> nodes;
    for (const auto& placed : engine::inDrawOrder(stage_.shownRoots())) {
        // Shared pointers keep the nodes alive even if a later step takes them off the stage.
        nodes.push_back(placed.node->shared_from_this());
    }
    return nodes;
}

std::shared_ptr<engine::Label> ScreenDriver::findLabel(std::string_view text) const {
    return findLast<engine::Label>([&](const auto& label) { return label.text() == text; });
}

std::shared_ptr<engine::Sprite> ScreenDriver::findSprite(std::string_view frameName) const {
    return findLast<engine::Sprite>(
        [&](const auto& sprite) { return sprite.frameName() == frameName; });
}

std::vector<std::string> ScreenDriver::texts() const {
    std::vector<std::string> texts;
    for (const auto& label : findAll<engine::Label>()) {
        if (!label->text().empty()) texts.push_back(label->text());
    }
    return texts;
}

engine::Window& ScreenDriver::window() {
    if (!window_) {
        // The size is the stage's at the first use, and the window is kept for all later pictures.
        window_ = std::make_unique<engine::Window>(engine::WindowSettings{
            .title = "test", .size = stage_.display().pixels, .offscreen = true});
    }
    return *window_;
}

engine::Bitmap ScreenDriver::capture() {
    return window().capture(stage_);
}

engine::Color ScreenDriver::colorAt(Point point) {
    const engine::Bitmap picture = capture();
    const Point pixel = engine::Viewport(stage_.display().pixels).toPixels()(point);
    // The viewport counts pixels from the bottom, the picture's rows run from the top: in a height
    // of 360, y = 0 is row 359. A y of 360 would give row -1, so the point must lie inside the
    // picture.
    return picture.at(int(pixel.x), picture.height - 1 - int(pixel.y));
}

void ScreenDriver::screenshot(const std::filesystem::path& png) {
    engine::savePng(capture(), png);
}

}  // namespace support
