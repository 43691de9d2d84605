// Text that came from a peer, made fit for one line of standard error: a terminal would obey the
// control characters in it.
#pragma once

#include <string>
#include <string_view>

namespace net {

// Each control becomes a space, the 8-bit ones too (U+0080 to U+009F, such as the CSI U+009B).
inline std::string one_line(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c1 = byte == 0xC2 && at + 1 < text.size() &&
                        static_cast<unsigned char>(text[at + 1]) < 0xA0 &&
                        static_cast<unsigned char>(text[at + 1]) >= 0x80;
        if (c1) ++at;
        line += byte < 0x20 || byte == 0x7F || c1 ? ' ' : text[at];
    }
    return line;
}

}  // namespace net
