// A call that a seat has made and that now lies on its side of the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/pai.h"

namespace mahjong {

struct Furo {
    std::string type;           // "chi", "pon", "daiminkan", "kakan" or "ankan".
    std::optional<int> target;  // The seat whose discard was taken; none for a closed kan.
    std::optional<Pai> pai;     // The tile taken; none for a closed kan.
    std::vector<Pai> consumed;  // The caller's own tiles; a kakan's added tile is the last.

    Furo(std::string type, Pai pai, int target, std::vector<Pai> consumed);
    Furo(std::string type, Pai pai, std::vector<Pai> consumed);
    // A closed kan.
    Furo(std::string type, std::vector<Pai> consumed);

    // Every tile of the meld: the consumed ones, then the taken one if there is one.
    std::vector<Pai> pais() const;
    bool kan() const;
    // The text on the console board: "[3m2/4m 5m ]", "[# E E #]".
    std::string to_s() const;

    // These three need `pai`, and throw std::bad_optional_access for a closed kan.

    // The number of red fives.
    int hasRed() const;
    Pai smallestPai() const;
    std::string toString() const;

    bool operator==(const Furo&) const = default;
};

// The meld in the neural player's mirror of the table.
using SFuro = Furo;

}  // namespace mahjong
