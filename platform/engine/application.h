// What the engine asks of a program, and the frame loop that runs one.
#pragma once

#include <string>

#include "engine/window.h"

namespace engine {

struct ViewSettings {
    std::string name;
    std::string title;  // what the user reads on the window
    SurfaceFormat format;
    float frameInterval;  // in seconds
};

class Application {
public:
    virtual ~Application() = default;

    virtual ViewSettings viewSettings() const = 0;
    // Called once, with the window and the stage in place. False ends the program.
    virtual bool launch() = 0;
    // The window has been minimised, or brought back.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

// Runs until the stage quits, the window is closed, or SIGINT or SIGTERM arrives. Throws
// std::runtime_error with one line for the user when the program can't start.
void run(Application& application, Size windowSize);

// The user's language as a code like "ja", from the locale's environment variables.
std::string deviceLanguage();

}  // namespace engine
