// The window's events and the sound output, through SDL.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "base/engine_thread.h"
#include "base/files.h"
#include "engine/application.h"
#include "engine/edit_box.h"
#include "engine/window.h"
#include "support/screen_test.h"

namespace engine {
namespace {

class WindowEvents : public testing::Test {
protected:
    void send(SDL_Event event) {
        // The event takes the route of a real one, through SDL's queue, and pollEvents() handles
        // it before send() returns, so a test can check its effect right away.
        SDL_PushEvent(&event);
        window.pollEvents(stage());
    }

    void sendKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{.type = type};
        event.key.keysym.sym = key;
        send(event);
    }

    void click(Uint8 button, int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.type = type};
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
            send(event);
        }
    }

    // Half the design size, with 100 spare pixels above and below.
    support::ScreenDriver driver{{1104, 821}};
    // Members are initialised in the order of declaration, so the driver must stay above the
    // window and the scene taken from it.
    Window& window = driver.window();
    std::shared_ptr<Scene> scene = driver.show(std::make_shared<Scene>());
};

TEST_F(WindowEvents, TheLeftButtonIsAFingerInDesignUnits) {
    std::vector<Point> lifted;
    scene->setTouchListener(
        {.began = [](const Touch&) { return true; },
         .ended = [&](const Touch& touch) { lifted.push_back(touch.location); }});
    click(SDL_BUTTON_RIGHT, 5, 5);
    click(SDL_BUTTON_LEFT, 100, 150);
    // The scale is 2, the upper bar is 100 pixels and a click counts at the middle of its pixel. x
    // is 100.5 * 2 = 201. The click is 50.5 pixels below the top of the picture, and y grows
    // upwards from the bottom of its 1242 units, so y is 1242 - 101 = 1141. The right button must
    // leave nothing in the list.
    EXPECT_THAT(lifted, testing::ElementsAre(support::IsAt(201, 1141)));
}

TEST_F(WindowEvents, OnlyEscapeIsTheBackKeyAndTheRestIsTyping) {
    int backs = 0;
    scene->onBackKey([&] { ++backs; });
    const auto box = scene->add<EditBox>("cell320_80.png", Size{800, 100}, 80, 9);
    SDL_Event text{.type = SDL_TEXTINPUT};
    std::strcpy(text.text.text, "ab");
    send(text);
    // Letters come in as SDL_TEXTINPUT, so the key a must add nothing. Backspace turns ab into a,
    // and Return and Shift must neither type nor end the input.
    for (const SDL_Keycode key : {SDLK_a, SDLK_BACKSPACE, SDLK_RETURN, SDLK_LSHIFT}) {
        sendKey(SDL_KEYDOWN, key);
        sendKey(SDL_KEYUP, key);
    }
    sendKey(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(box->text(), "a");
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_EQ(backs, 0);

    sendKey(SDL_KEYDOWN, SDLK_ESCAPE);
    sendKey(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
}

TEST_F(WindowEvents, ClosingQuits) {
    send({.type = SDL_QUIT});
    EXPECT_TRUE(stage().isQuitting());
}

// Minimises its window in its first frame, restores it from the background and then quits.
struct Restless : Application {
    struct Game : Scene {
        explicit Game(std::string& log) : log(log) { startUpdates(); }
        ~Game() override {
            // The scene may be gone by the time this runs, so the capture refers to the
            // application's string itself and not to the scene.
            base::runOnEngineThread([&log = log] { log += "stored"; });
        }
        void update(float) override {
            // The log doubles as the state: it is empty in the first frame alone, and ends in
            // "foreground " in the first frame after the window is restored.
            if (log.empty()) sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            if (log.ends_with("foreground ")) stage().quit();
            log += "frame ";
        }
        std::string& log;
    };

    static void sendWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = id;
        SDL_PushEvent(&event);
    }

    ViewSettings viewSettings() const override { return {"test", "Test", {}, 0.001f}; }
    bool launch() override {
        stage().replaceScene(std::make_shared<Game>(log));
        return true;
    }
    void enterBackground() override {
        log += "background ";
        stage().setSuspended(true);
        // A suspended scene gets no update(), so the event that wakes the program has to be sent
        // from here.
        sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
    void enterForeground() override {
        log += "foreground ";
        stage().setSuspended(false);
    }

    std::string log;
};

TEST(FrameLoop, RestsWhileMinimisedAndRunsWhatTheLastScenePosts) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Restless application;
    run(application, {200, 200});
    EXPECT_EQ(application.log, "frame background foreground frame stored");
}

int peakOf(const std::string& bytes) {
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::ranges::copy(std::string_view(bytes).substr(0, samples.size() * 2),
                      reinterpret_cast<char*>(samples.data()));
    return samples.empty() ? 0 : std::ranges::max(samples);
}

// SDL's "disk" device writes what is played to a file.
int peakPlayed(float gain) {
    constexpr std::size_t kHalfSecond = 44100 * 2;
    const std::string output = base::writableFolder() / std::to_string(gain);
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), true);
    support::ScreenDriver driver;
    const auto audio = openAudio();
    audio->play("missing.wav", 1);
    audio->play("pai_click.wav", gain);
    const auto written = [&] { return std::filesystem::file_size(output); };
    // The size is taken once, after play(), and the wait lasts until more than 88200 further bytes
    // are written, which is half a second of 16-bit stereo at 44100 Hz.
    EXPECT_TRUE(
        driver.stepUntil([&, start = written()] { return written() > start + kHalfSecond; }));
    return peakOf(base::readFile(output));
}

TEST(Sound, IsPlayedAtItsGain) {
    const int loud = peakPlayed(1);
    // Without this, silence would pass the next check, as 0 lies near 0 / 4.
    EXPECT_GT(loud, 3000);
    EXPECT_NEAR(peakPlayed(0.25f), loud / 4, 10);
}

TEST(Sound, WithoutADeviceStillReportsItsPreloads) {
    setenv("SDL_AUDIODRIVER", "none of them", true);
    support::ScreenDriver driver;
    const auto audio = openAudio();
    int reports = 0;
    audio->preload("pai_click.wav", [&] { ++reports; });
    audio->play("pai_click.wav", 1);
    // The report must come in a later step and not from within preload().
    EXPECT_EQ(reports, 0);
    driver.step();
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace engine
