#include "engine/application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/engine_thread.h"
#include "base/trace.h"
#include "engine/atlas.h"
#include "engine/font.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr std::chrono::milliseconds kBackgroundPoll{100};

std::atomic<bool> interrupted = false;

// The second signal of a kind has its usual effect, should the orderly end hang.
void catchInterruptions() {
    interrupted = false;
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

class FrameLoop {
public:
    FrameLoop(Application& application, Window& window, Stage& stage, float frameInterval)
        : application_(application),
          window_(window),
          stage_(stage),
          interval_(std::chrono::duration_cast<Clock::duration>(Seconds(frameInterval))) {}

    void run() {
        while (!stage_.isQuitting() && !interrupted) {
            takeEvents();
            if (stage_.isSuspended()) {
                std::this_thread::sleep_for(kBackgroundPoll);
                lastFrame_ = Clock::now();
            } else {
                runFrame();
                waitForNextFrame();
            }
        }
    }

private:
    void takeEvents() {
        const bool wasMinimized = window_.isMinimized();
        window_.pollEvents(stage_);
        if (window_.isMinimized() && !wasMinimized) application_.enterBackground();
        if (!window_.isMinimized() && wasMinimized) application_.enterForeground();
    }

    void runFrame() {
        const Clock::time_point now = Clock::now();
        stage_.advance(Seconds(now - std::exchange(lastFrame_, now)).count());
        window_.present(stage_);
        if (stage_.runningScene()) preloadOnePage();
        // The time that it took to build a scene is not that scene's to catch up on.
        if (stage_.endFrame()) lastFrame_ = Clock::now();
    }

    // While the first screen shows, so that it comes up early and later ones don't stutter.
    void preloadOnePage() {
        if (pagesLoaded_ == 0) base::trace("the first screen is showing");
        if (pagesLoaded_ < atlasPages().size()) window_.preload(atlasPages()[pagesLoaded_++]);
    }

    // Not every display paces the buffer swap, and an unchanged frame is not swapped at all.
    void waitForNextFrame() {
        nextFrame_ = std::max(nextFrame_ + interval_, Clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    Application& application_;
    Window& window_;
    Stage& stage_;
    const Clock::duration interval_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    std::size_t pagesLoaded_ = 0;
};

}  // namespace

void run(Application& application, Size windowSize) {
    catchInterruptions();
    const ViewSettings view = application.viewSettings();
    base::trace("opening the view {}", view.name);
    Window window({view.title, windowSize, view.format});
    Stage stage(openAudio());
    Font::get();
    if (!application.launch()) throw std::runtime_error("the application could not start");

    FrameLoop(application, window, stage, view.frameInterval).run();

    // Closing the scenes ends their games, whose results may still be on their way to this thread.
    stage.clear();
    base::runPostedFunctions();
    stage.clear();
    base::dropPostedFunctions();
}

std::string deviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale = value;
        return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "en";
}

}  // namespace engine
