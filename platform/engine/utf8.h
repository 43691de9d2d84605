// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Names arrive from the network, so any bytes will do: what is malformed becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
