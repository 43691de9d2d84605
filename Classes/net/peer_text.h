// Text that came from a peer, made fit for a terminal, which would obey the control characters in
// it: a guest could retitle or clear the host's.
#pragma once

#include <string>
#include <string_view>

namespace net {

// For one line of standard error: each control character becomes a blank.
inline std::string one_line(std::string_view text) {
    std::string line(text);
    for (char& byte : line) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) byte = ' ';
    }
    return line;
}

// For the trace, whose reader wants to see what was sent: each control character is written as an
// escape ("\x1b", "\u009b" for one of the 8-bit controls), and so is each byte that is not part of
// any character. The line ends that close the text are left out, as the trace ends its lines.
std::string escaped(std::string_view text);

}  // namespace net
