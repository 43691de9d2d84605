// The desktop program: reads its options, picks the writable folder and enters the game's library.
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/entry.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kShortestSide = 100;
constexpr int kLongestSide = 16384;

constexpr char kHelp[] = R"(Usage: vantorel [--size WxH] [--verbose]

Four-player Riichi mahjong, against the computer or over the local network.

  --size WxH   the window's first size (1280x720); it can be resized
  --verbose    print the game's traces on standard output
  --help       show this text

Click to choose, double-click a tile to discard it; Escape quits.
Settings, statistics and game logs are kept in $XDG_DATA_HOME/vantorel, by default
~/.local/share/vantorel. With a Japanese locale the game is in Japanese.
)";

// The number must fill the whole text: "1280px" stops early and is refused, as are empty text and
// numbers too large for an int. "-5" parses but fails the range.
std::optional<int> readSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool valid =
        error == std::errc{} && end == text.end() && side >= kShortestSide && side <= kLongestSide;
    return valid ? std::optional(side) : std::nullopt;
}

// Splits at the first 'x', so "1280x720x2" fails on its second side, "720x2". The options change
// only when both sides are valid.
bool readSize(std::string_view text, VantorelOptions& options) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return false;
    const auto width = readSide(text.substr(0, cross));
    const auto height = readSide(text.substr(cross + 1));
    if (!width || !height) return false;
    options.windowWidth = *width;
    options.windowHeight = *height;
    return true;
}

// An empty HOME counts as unset. The user's entry in the password database comes next, and the
// working directory last.
std::filesystem::path homeFolder() {
    if (const char* const home = std::getenv("HOME"); home && *home) return home;
    const passwd* const user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

// A relative XDG_DATA_HOME counts as unset.
std::filesystem::path writableFolder() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data this gives /data/vantorel; without it and with HOME=/home/aki,
    // /home/aki/.local/share/vantorel. An empty value fails the test for '/' too.
    return (data && *data == '/' ? data : homeFolder() / ".local/share") / "vantorel";
}

int refuse(std::string_view problem, std::string_view argument) {
    std::cerr << "vantorel: " << problem << " \"" << argument << "\"; try --help\n";
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    // The options hold only a pointer to this path's characters, so it has to stay alive and
    // unchanged until vantorel_main returns.
    const std::filesystem::path folder = writableFolder();
    VantorelOptions options{1280, 720, false, folder.c_str()};

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Arguments take effect from left to right: a later --size replaces an earlier one, and --help
    // ends the program unless a wrong argument came before it.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            std::cout << kHelp;
            return EXIT_SUCCESS;
        } else if (*argument == "--verbose") {
            options.verbose = true;
        } else if (*argument == "--size") {
            // Steps on to the value, so that the loop doesn't take it for an option. When --size
            // comes last the value is empty, which readSize refuses for want of an 'x'.
            const std::string_view size = argument + 1 == arguments.end() ? "" : *++argument;
            if (!readSize(size, options))
                return refuse("--size needs a size like 1280x720, not", size);
        } else {
            return refuse("unknown option", *argument);
        }
    }

    // Writing to a peer that has gone is an error to handle, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    return vantorel_main(&options);
}
