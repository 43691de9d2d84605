// Runs screens without a window: a stage on a stepped clock, with injected input. Nothing is
// rasterised until a picture is asked for. Make the driver before the first node.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/texture.h"

namespace engine {
class Window;
}

namespace support {

struct PlayedSound {
    std::string file;
    float gain;

    bool operator==(const PlayedSound&) const = default;
};

class ScreenDriver {
public:
    static constexpr float kFrame = 1.0f / 60;

    // Loads the package's atlas. The database is the test's to set up.
    explicit ScreenDriver(engine::Size pixels = {1280, 720});
    ~ScreenDriver();

    engine::Stage& stage() { return stage_; }
    // Makes the scene the running one and gives it its first frame.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> scene) {
        stage_.replaceScene(scene);
        stage_.endFrame();
        step();
        return scene;
    }
    // Null when the running scene is of another class.
    template <class T>
    std::shared_ptr<T> running() const {
        return std::dynamic_pointer_cast<T>(stage_.runningScene());
    }

    // One frame that lasts this long.
    void step(float seconds = kFrame);
    // As many frames of 1/60 s as fit.
    void advance(float seconds);
    // Steps, yielding to other threads, until `done` holds. False after two minutes of real time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, float secondsPerStep = kFrame);

    // These take no time.
    void press(engine::Point point, int finger = 0);
    void moveTo(engine::Point point, int finger = 0);
    void release(engine::Point point, int finger = 0);
    // These end with a frame, so that a scene change has happened when they return.
    void tap(engine::Point point);
    void tap(const engine::Node& node) { tap(node.screenBox().center()); }
    void tap(std::string_view text) { tap(placeOf(text)); }
    void doubleTap(engine::Point point);
    void doubleTap(const engine::Node& node) { doubleTap(node.screenBox().center()); }
    void drag(engine::Point from, engine::Point to);
    void turnWheel(engine::Point point, float notches);
    void type(const std::string& text);
    void pressKey(engine::TextEvent::Kind key);
    void pressBack();

    // The visible nodes of the running scene and of the dialogs over it, in drawing order. Those
    // hidden by a later backdrop are included.
    template <class T>
    std::vector<std::shared_ptr<T>> findAll() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& node : visibleNodes()) {
            if (auto match = std::dynamic_pointer_cast<T>(node)) found.push_back(std::move(match));
        }
        return found;
    }
    // Each of these gives the last drawn match, or null.
    template <class T>
    std::shared_ptr<T> find() const {
        return findLast<T>([](const T&) { return true; });
    }
    template <class T, class Predicate>
    std::shared_ptr<T> findLast(Predicate matches) const {
        std::shared_ptr<T> last;
        for (const auto& node : findAll<T>()) {
            if (matches(*node)) last = node;
        }
        return last;
    }
    std::shared_ptr<engine::Label> findLabel(std::string_view text) const;
    std::shared_ptr<engine::Sprite> findSprite(std::string_view frameName) const;
    // The middle of the label with that text. Throws, listing the texts on show, when there is
    // none.
    engine::Point placeOf(std::string_view text) const;
    bool shows(std::string_view text) const { return findLabel(text) != nullptr; }
    // Of every visible label that is not empty.
    std::vector<std::string> texts() const;

    std::vector<PlayedSound>& sounds() { return sounds_; }

    // These draw with the real renderer, in an offscreen window.
    engine::Window& window();
    engine::Bitmap capture();
    engine::Color colorAt(engine::Point point);
    void screenshot(const std::filesystem::path& png);

private:
    std::vector<std::shared_ptr<engine::Node>> visibleNodes() const;

    std::vector<PlayedSound> sounds_;
    std::unique_ptr<engine::Window> window_;
    engine::Stage stage_;
};

}  // namespace support
