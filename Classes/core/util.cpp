/*
 * Cuts text into tokens by jumping from one token's start to the next, so "a,,b" split at commas
 * gives "a" and "b".
 */
#include "core/util.h"

namespace mahjong {

std::vector<std::string> Util::split(std::string_view text, char delim) {
    std::vector<std::string> tokens;
    std::size_t start = text.find_first_not_of(delim);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find(delim, start);
        tokens.emplace_back(text.substr(start, end - start));
        // After the last token `end` is npos, from which nothing is found, and the loop ends.
        start = text.find_first_not_of(delim, end);
    }
    return tokens;
}

}  // namespace mahjong
