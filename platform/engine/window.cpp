#include "engine/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "base/muted_errors.h"
#include "engine/renderer.h"
#include "engine/viewport.h"

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void setHints(bool offscreen) {
    // Left to itself SDL would fall back to drawing offscreen, and a player would see nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland",
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // Through GLX a missing driver ends the process instead of failing the call.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// An X server drops the connections that reach it while it resets, which it does whenever its last
// client leaves, be that our own window. So a display that is named gets this long to let us in.
constexpr std::chrono::seconds kDisplayPatience{5};
constexpr std::chrono::milliseconds kDisplayRetry{50};

// Once a named display has not let us in, a failure box does not wait for it again.
std::atomic<bool> displayGaveUp{false};

bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

bool startVideo() {
    const auto deadline = std::chrono::steady_clock::now() + kDisplayPatience;
    const bool patient = displayNamed() && !displayGaveUp;
    while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!patient || std::chrono::steady_clock::now() >= deadline) {
            if (patient) displayGaveUp = true;
            return false;
        }
        base::trace("window: the display turned us away ({}), trying again", SDL_GetError());
        std::this_thread::sleep_for(kDisplayRetry);
    }
    return true;
}

void requestFormat(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.multisamples);
}

}  // namespace

struct Window::Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Surface() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowSettings& settings) : surface_(std::make_unique<Surface>()) {
    const base::MutedErrors muted;
    setHints(settings.offscreen);
    if (!startVideo()) fail("there is no display to open a window on");

    requestFormat(settings.format);
    surface_->window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.width,
        settings.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (surface_->window) surface_->context = SDL_GL_CreateContext(surface_->window);
    if (!surface_->context) fail("OpenGL ES 2 is not available");

    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    renderer_ = std::make_unique<Renderer>();
}

Window::~Window() = default;

SDL_Window* Window::handle() const {
    return surface_->window;
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

bool Window::redraw(Stage& stage) {
    const Size size = pixels();
    Painter painter(Viewport(size).pixelsPerUnit);
    stage.paint(painter);
    return renderer_->update(std::move(painter).list(), size);
}

void Window::present(Stage& stage) {
    if (!redraw(stage) && !exposed_) return;
    renderer_->show();
    SDL_GL_SwapWindow(handle());
    exposed_ = false;
}

Bitmap Window::capture(Stage& stage) {
    redraw(stage);
    renderer_->show();
    exposed_ = true;
    return renderer_->readBackBuffer();
}

void Window::preload(const std::shared_ptr<const Texture>& texture) {
    renderer_->bind(texture);
}

void showFailureBox(const std::string& title, const std::string& text) {
    // Nothing is left to end in order, so a signal may end the program while the box waits.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const base::MutedErrors muted;
    setHints(false);
    if (!startVideo()) return;
    // SDL would draw its own box straight onto the X display even for the offscreen driver.
    const char* const driver = SDL_GetCurrentVideoDriver();
    const std::string_view used = driver ? driver : "";
    if (used == "x11" || used == "wayland") {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
