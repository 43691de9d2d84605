/*
 * Filters and writes the program's trace lines. A trace is formatted by the calling thread and
 * then handed to the sink under the log's mutex, while warnings go straight to standard error. For
 * text from outside, escaped walks through it with first_character and asks disturbs_a_terminal
 * about each character it decodes.
 */
#include "base/trace.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace base {
namespace {

struct Log {
    std::mutex mutex;
    TraceSink sink;
};

// Never destroyed: the destructors of other statics still trace.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

}  // namespace

Utf8Character first_character(std::string_view text) {
    if (text.empty()) return {};
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 are left out because they could only encode ASCII in two bytes. The narrower
    // second bytes below likewise bar overlong forms, and after F4 codes beyond U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0 || text.size() < length) return {};
    if (byte(1) < low || byte(1) > high) return {};
    // The lead's own bits: 5, 4 or 3 of them.
    char32_t code = lead & (0x7F >> length);
    // Each further byte adds six bits. For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives
    // U+00E9.
    for (std::size_t at = 1; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) return {};
        code = code << 6 | (byte(at) & 0x3F);
    }
    return {length, code};
}

bool disturbs_a_terminal(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) {
        return code >= first && code <= last;
    };
    return code < 0x20 || within(0x7F, 0x9F) || code == 0x061C || within(0x200B, 0x200F) ||
           within(0x2028, 0x202E) || within(0x2066, 0x2069) || code == 0xFEFF;
}

std::string escaped(std::string_view text) {
    while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto [length, code] = first_character(text);
        if (length == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            // Only the one bad byte is skipped, so a good character right after it still shows: E2
            // 41 becomes "\xe2A".
            text.remove_prefix(1);
            continue;
        }
        if (!disturbs_a_terminal(code)) {
            shown.append(text.substr(0, length));
        } else if (length == 1) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned>(code));
        } else {
            shown += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
        }
        text.remove_prefix(length);
    }
    return shown;
}

void setTraceSink(TraceSink sink) {
    const std::lock_guard lock(theLog().mutex);
    detail::tracing = static_cast<bool>(sink);
    theLog().sink = std::move(sink);
}

void traceToStandardOutput(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void detail::writeTrace(fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    if (line.ends_with('\n')) line.pop_back();

    // The lock is held while the sink runs, so a sink must not trace or replace the sink itself.
    const std::lock_guard lock(theLog().mutex);
    // Checked again under the lock, as the sink may have been removed since the caller asked
    // tracing().
    if (theLog().sink) theLog().sink(line);
}

void detail::writeWarning(fmt::string_view format, fmt::format_args args) {
    std::fprintf(stderr, "vantorel: %s\n", fmt::vformat(format, args).c_str());
}

}  // namespace base
