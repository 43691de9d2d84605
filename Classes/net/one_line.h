// Text that came from a peer, made fit for one line of standard error: a terminal would obey the
// control characters in it, and reorder the line at a right-to-left override.
#pragma once

#include <string>
#include <string_view>

#include "base/trace.h"

namespace net {

// Each character that disturbs a terminal becomes a space: the controls, the 8-bit ones too (such
// as the CSI U+009B), and those that reorder or hide text (U+202E, U+200B and the like).
inline std::string one_line(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    while (!text.empty()) {
        const auto [length, code] = base::first_character(text);
        const std::size_t taken = length > 0 ? length : 1;  // a stray byte stays
        if (length > 0 && base::disturbs_a_terminal(code)) {
            line += ' ';
        } else {
            line.append(text.substr(0, taken));
        }
        text.remove_prefix(taken);
    }
    return line;
}

}  // namespace net
