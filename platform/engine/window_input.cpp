// The window's events, as the touches and keys of a phone.
#include <SDL.h>

#include "engine/viewport.h"
#include "engine/window.h"

namespace engine {

void Window::pollEvents(Stage& stage) {
    stage.setDisplay({pixels()});
    followTextArea(stage.input().textArea());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handleMouse(event, stage.input());
        handleKeyboard(event, stage.input());
        handleWindow(event, stage);
    }
}

// To the window system's coordinates, which run downwards and may be coarser than the pixels.
Transform Window::fromDesign() const {
    int height = 0;
    SDL_GetWindowSize(handle(), nullptr, &height);
    const float scale = height / pixels().height;
    return Transform{{scale, 0}, {0, -scale}, {0, float(height)}} * Viewport(pixels()).toPixels();
}

void Window::handleMouse(const SDL_Event& event, InputRouter& input) const {
    const auto at = [this](int x, int y) {
        return Touch{0, fromDesign().inverse()(Point{x + 0.5f, y + 0.5f})};
    };
    const SDL_MouseButtonEvent& button = event.button;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (button.button == SDL_BUTTON_LEFT) input.touchBegan(at(button.x, button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (button.button == SDL_BUTTON_LEFT) input.touchEnded(at(button.x, button.y));
            break;
        case SDL_MOUSEMOTION:
            input.touchMoved(at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input.wheelTurned(at(event.wheel.mouseX, event.wheel.mouseY).location,
                              event.wheel.preciseY);
            break;
    }
}

void Window::handleKeyboard(const SDL_Event& event, InputRouter& input) {
    using Kind = TextEvent::Kind;
    switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE) escapeDown_ = true;
            if (key == SDLK_BACKSPACE) input.textEdited({Kind::Backspace});
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.textEdited({Kind::Return});
            break;
        }
        case SDL_KEYUP:
            // An Escape that was pressed for another window or for an input method must not end the
            // game.
            if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(escapeDown_, false)) {
                input.backKeyReleased();
            }
            break;
        case SDL_TEXTINPUT:
            input.textEdited({Kind::Insert, event.text.text});
            break;
        case SDL_TEXTEDITING:
            input.textEdited({Kind::Compose, event.edit.text});
            break;
    }
}

void Window::handleWindow(const SDL_Event& event, Stage& stage) {
    if (event.type == SDL_QUIT) stage.quit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            stage.input().cancelTouches();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            exposed_ = true;
            break;
    }
}

// An input method is switched on only for a text field, and puts its candidates beside it.
void Window::followTextArea(const std::optional<Rect>& area) {
    if (area == std::exchange(textArea_, area)) return;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const Rect box = fromDesign()(*area);
    const SDL_Rect rect{int(box.origin.x), int(box.origin.y), int(box.size.width),
                        int(box.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

}  // namespace engine
