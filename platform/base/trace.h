// The program's one log. Lines go nowhere until somebody installs a sink.
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace base {

// Gets one line at a time, without its line end, and never from two threads at once.
using TraceSink = std::function<void(std::string_view line)>;

// An empty sink switches tracing off.
void setTraceSink(TraceSink sink);
void traceToStandardOutput(std::string_view line);

namespace detail {
inline std::atomic<bool> tracing{false};
void writeTrace(fmt::string_view format, fmt::format_args args);
void writeWarning(fmt::string_view format, fmt::format_args args);
}  // namespace detail

// One character at the start of UTF-8 text: how many bytes it takes and its code point. A length
// of 0 means that the first byte is not part of any well-formed character.
struct Utf8Character {
    std::size_t length = 0;
    char32_t code = 0;
};
Utf8Character first_character(std::string_view text);

// Whether a terminal would obey the character, or show the text around it other than as it stands:
// the controls (the 8-bit ones too), the bidirectional embeddings, overrides and isolates, which
// reorder what follows, the direction marks, the zero-width spaces and joiners, which hide letters,
// the line and paragraph separators, and the byte order mark.
bool disturbs_a_terminal(char32_t code);

// Text from outside the program, made fit for the trace: a terminal would obey the control
// characters in it, so that a peer could retitle or clear it, and a right-to-left override would
// turn the rest of the line round. Each character that disturbs_a_terminal is written as an
// escape ("\x1b", "\u009b", "\u202e"), and so is each byte that is not part of any character.
// The line ends that close the text are left out, as the trace ends its lines itself.
std::string escaped(std::string_view text);

// Ask this first where the arguments of a trace are themselves costly to make.
inline bool tracing() {
    return detail::tracing.load(std::memory_order_relaxed);
}

template <typename... Args>
void trace(fmt::format_string<const Args&...> format, const Args&... args) {
    if (tracing()) detail::writeTrace(format, fmt::make_format_args(args...));
}

// A line on standard error, which is for the user and so is written with or without a sink.
template <typename... Args>
void warn(fmt::format_string<const Args&...> format, const Args&... args) {
    detail::writeWarning(format, fmt::make_format_args(args...));
}

}  // namespace base
