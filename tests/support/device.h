// The real program with a display of its own, on this machine or on one of the two test hosts. It
// is worked by mouse and keyboard, and watched through its screen and its traces.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"
#include "support/screen_driver.h"

namespace support {

// Repeats `done` until it holds. Throws, naming `what`, when it does not within two minutes.
void await(std::string_view what, const std::function<bool()>& done);

int occurrences(const std::string& text, std::string_view part);

// A shell command that is killed with this object.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process();

    // Returns the status of waitpid().
    int wait();

private:
    pid_t id_ = 0;
};

class Device {
public:
    static constexpr engine::Size kScreen{640, 360};

    // "guest" runs on the second test host. The device's files lie in the working directory.
    explicit Device(const std::string& name);

    // Returns when the title screen shows.
    void startProgram();
    void killProgram() { program_.reset(); }
    // By the Escape key. True when the program ends in order.
    [[nodiscard]] bool quitProgram();

    void click(engine::Point point, int times = 1) const;
    void turnWheelDown(engine::Point point, int notches) const;
    void type(const std::string& text) const;

    engine::Bitmap screen() const;
    bool shows(const engine::Bitmap& picture) const;
    // `twin` runs the same screens in this process, at the size kScreen.
    void awaitPictureOf(ScreenDriver& twin) const;
    // What the program has written since it started, or since forgetTraces().
    std::string traces() const;
    void forgetTraces() { forgotten_ += traces().size(); }
    // Does not return before the program has written the text.
    void awaitTrace(const std::string& text) const;
    std::filesystem::path writableFolder() const { return folder_ / "vantorel"; }
    const std::string& name() const { return name_; }

private:
    std::string onDevice(const std::string& command) const;
    void xdotool(const std::string& arguments) const;
    void useButton(int button, engine::Point point, int times) const;

    const std::string name_;
    const std::filesystem::path folder_;
    int displayNumber_ = 0;
    std::optional<Process> display_;
    std::optional<Process> program_;
    std::size_t forgotten_ = 0;
};

}  // namespace support
