/*
 * Runs the program on an X server of its own and works it from outside. The constructor must first
 * learn the display number, because onDevice() puts it into each later command. Input goes out
 * through short-lived xdotool processes; what comes back is read from files in the device's
 * folder, the server's screen and the program's redirected output. Both change in their own time,
 * so the awaiting methods poll them.
 */
#include "support/device.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/files.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// The GL driver leaks at exit, and its threads are not built for the sanitizers.
constexpr char kEnvironment[] =
    "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C LP_NUM_THREADS=0 "
    "ASAN_OPTIONS=detect_leaks=0";

// A file that is not there yet reads as empty, so a poll can begin before the new process has made
// it.
std::string contents(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? base::readFile(file) : "";
}

// The X server keeps its screen as an XWD file: a header of big-endian words, a colour table, and
// the pixels as blue, green, red and a spare byte.
engine::Bitmap readXwd(const std::string& file) {
    enum Word { kHeaderSize = 0, kWidth = 4, kHeight = 5, kColors = 19 };
    constexpr std::size_t kColorSize = 12;
    const auto word = [&file](Word index) {
        std::uint32_t value = 0;
        std::memcpy(&value, &file.at(index * sizeof value), sizeof value);
        return ntohl(value);
    };
    engine::Bitmap bitmap(word(kWidth), word(kHeight));
    // With a header of 100 bytes and 256 colours, the pixels would begin at 100 + 256 * 12 = 3172.
    std::size_t at = word(kHeaderSize) + word(kColors) * kColorSize;
    for (engine::Color& pixel : bitmap.pixels) {
        // The spare byte is read into alpha only to step over it, and is then replaced by full
        // opacity.
        for (auto* channel : {&pixel.b, &pixel.g, &pixel.r, &pixel.a}) *channel = file.at(at++);
        pixel.a = 255;
    }
    return bitmap;
}

bool looksAlike(engine::Color a, engine::Color b) {
    // Off by 19 in each channel makes 57 and passes; off by 20 makes 60 and fails. Alpha is not
    // compared.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60;
}

}  // namespace

void await(std::string_view what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(fmt::format("gave up waiting for {}", what));
        }
        std::this_thread::sleep_for(25ms);
    }
}

int occurrences(const std::string& text, std::string_view part) {
    int count = 0;
    // The search moves on by one character, so overlapping matches count: "aa" is found twice in
    // "aaa".
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

Process::Process(const std::string& command) {
    // With exec the shell turns into the command, so id_ names the command and SIGKILL does not
    // stop at a shell in front of it.
    const std::string replacingTheShell = "exec " + command;
    const char* const arguments[] = {"sh", "-c", replacingTheShell.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("can't run " + command);
    }
}

Process::~Process() {
    // wait() sets id_ to 0. Killing after that would be wrong twice over: the old id may belong to
    // another process, and 0 means the whole process group.
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    // A killed child stays a zombie until it is waited for.
    wait();
}

int Process::wait() {
    int status = -1;
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
}

Device::Device(const std::string& name) : name_(name), folder_(std::filesystem::absolute(name)) {
    std::filesystem::create_directories(folder_);
    // Without a socket file, a display belongs to its network namespace alone.
    display_.emplace(
        onDevice(fmt::format("Xvfb -screen 0 {0}x{1}x24 -nolisten unix -nolock -nocursor -noreset "
                             "-fbdir '{2}' -displayfd 3 3>'{2}/display' 2>/dev/null",
                             kScreen.width, kScreen.height, folder_.string())));
    // The number is complete only with its line end. Read earlier, 12 could pass for 1.
    await("the display", [this] { return contents(folder_ / "display").ends_with('\n'); });
    displayNumber_ = std::stoi(contents(folder_ / "display"));
}

void Device::startProgram() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantorel";
    // An old file could satisfy the wait below at once, and an old offset could lie beyond the end
    // of the new file, where substr() throws.
    std::filesystem::remove(folder_ / "traces");
    forgotten_ = 0;
    program_.emplace(
        onDevice(fmt::format("XDG_DATA_HOME='{0}' '{1}' --verbose --size {2}x{3} >'{0}/traces'",
                             folder_.string(), program.string(), kScreen.width, kScreen.height)));
    awaitTrace("the first screen is showing");
}

bool Device::quitProgram() {
    xdotool("key Escape");
    // Blocks until the program has ended. A signal or an exit code other than 0 gives false.
    return program_->wait() == 0;
}

void Device::click(engine::Point point, int times) const {
    useButton(1, point, times);
}

void Device::turnWheelDown(engine::Point point, int notches) const {
    // X reports a wheel turned down as clicks of button 5, one for each notch.
    useButton(5, point, notches);
}

void Device::type(const std::string& text) const {
    // The shell gets the text in single quotes, so it must not contain one.
    xdotool(fmt::format("type '{}'", text));
}

engine::Bitmap Device::screen() const {
    return readXwd(base::readFile(folder_ / "Xvfb_screen0"));
}

bool Device::shows(const engine::Bitmap& picture) const {
    return std::ranges::equal(screen().pixels, picture.pixels, looksAlike);
}

void Device::awaitPictureOf(ScreenDriver& twin) const {
    // The twin is captured once, before the wait, so it must already show the expected screen.
    const engine::Bitmap expected = twin.capture();
    await(fmt::format("the {} to show: {}", name_, fmt::join(twin.texts(), " | ")),
          [&] { return shows(expected); });
}

std::string Device::traces() const {
    return contents(folder_ / "traces").substr(forgotten_);
}

void Device::awaitTrace(const std::string& text) const {
    // Text that was written earlier counts too. Call forgetTraces() before the action whose trace
    // is awaited.
    await(name_ + "'s trace " + text, [&] { return traces().find(text) != std::string::npos; });
}

std::string Device::onDevice(const std::string& command) const {
    return fmt::format("{} env DISPLAY=:{} {} {}", name_ == "guest" ? "on_guest" : "",
                       displayNumber_, kEnvironment, command);
}

void Device::xdotool(const std::string& arguments) const {
    if (Process(onDevice("xdotool " + arguments)).wait() != 0) {
        throw std::runtime_error("xdotool failed: " + arguments);
    }
}

void Device::useButton(int button, engine::Point point, int times) const {
    const engine::Point pixel = point * (kScreen.width / engine::kVisibleSize.width);
    // The engine counts y from the bottom and X from the top: 100 pixels up on a screen of 360 is
    // row 260.
    xdotool(fmt::format("mousemove {:.0f} {:.0f} click --repeat {} --delay 10 {}", pixel.x,
                        kScreen.height - pixel.y, times, button));
}

}  // namespace support
