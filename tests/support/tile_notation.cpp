/*
 * Expands tile notation from left to right: digits pile up until a suit letter turns each of them
 * into a tile, while a capital or "?" is a tile by itself.
 */
#include "support/tile_notation.h"

#include <cctype>
#include <string>
#include <utility>

namespace support {

using mahjong::Pai;

std::vector<Pai> tiles(std::string_view text) {
    std::vector<Pai> list;
    std::string digits;
    for (const char letter : text) {
        if (std::isdigit(letter)) {
            digits += letter;
        } else if (std::islower(letter)) {
            // For "406p" this gives 4p, 5pr and 6p, and empties the digits for the next suit.
            for (const char digit : std::exchange(digits, "")) {
                list.emplace_back(digit == '0' ? std::string{'5', letter, 'r'}
                                               : std::string{digit, letter});
            }
        } else if (letter != ' ') {
            list.emplace_back(std::string{letter});
        }
    }
    return list;
}

}  // namespace support
