// The desktop window with its GL context: shows a stage and feeds it the mouse and the keyboard.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/painter.h"
#include "engine/stage.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

// Bits to a pixel of the GL surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
    int multisamples = 0;
};

struct WindowSettings {
    std::string title;
    Size size{1280, 720};
    SurfaceFormat format{};
    bool offscreen = false;
};

class Window {
public:
    // Throws std::runtime_error when there is no display or no OpenGL ES 2.
    explicit Window(const WindowSettings& settings);
    ~Window();

    // Passes on what the user has done since the last call. Closing the window quits the stage.
    void pollEvents(Stage& stage);
    bool isMinimized() const { return minimized_; }

    // A frame that would look like the last one is not drawn.
    void present(Stage& stage);
    Bitmap capture(Stage& stage);
    // Takes the cost of a texture's first use now.
    void preload(const std::shared_ptr<const Texture>& texture);

private:
    struct Surface;

    SDL_Window* handle() const;
    Size pixels() const;
    Transform fromDesign() const;
    bool redraw(Stage& stage);
    void handleMouse(const SDL_Event& event, InputRouter& input) const;
    void handleKeyboard(const SDL_Event& event, InputRouter& input);
    void handleWindow(const SDL_Event& event, Stage& stage);
    void followTextArea(const std::optional<Rect>& area);

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
    std::optional<Rect> textArea_;
    bool exposed_ = true;  // the window system has lost what it was showing
    bool minimized_ = false;
    bool escapeDown_ = false;
};

// Tells the user of a failure in a box of the desktop's own, which needs no window of the game,
// and returns when it is closed. Where nobody would see it, with no display or drawing offscreen,
// it returns at once.
void showFailureBox(const std::string& title, const std::string& text);

}  // namespace engine
