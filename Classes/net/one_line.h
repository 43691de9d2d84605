// Text that came from a peer, made fit for one line of standard error: a terminal would obey the
// control characters in it.
#pragma once

#include <string>
#include <string_view>

namespace net {

inline std::string one_line(std::string_view text) {
    std::string line(text);
    for (char& byte : line) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) byte = ' ';
    }
    return line;
}

}  // namespace net
