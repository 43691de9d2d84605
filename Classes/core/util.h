// Small text helpers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct Util {
    // The non-empty runs of characters between delimiters, in order.
    static std::vector<std::string> split(std::string_view text, char delim);
};

}  // namespace mahjong
