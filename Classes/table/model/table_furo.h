// A meld as it lies on the table: which tiles, and which of them came from another seat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/pai.h"

namespace table {

struct Furo {
    // "chi", "pon", "daiminkan" or "ankan". A pon keeps its kind after an added kan.
    std::string type_;
    // The seat that discarded `pai_`; a closed kan has neither.
    std::optional<int> target_;
    std::optional<mahjong::Pai> pai_;
    // The tiles from the owner's hand; an added kan appends its tile.
    std::vector<mahjong::Pai> consumed_;

    // The meld as a protocol record without an actor.
    mahjong::Action createFuroAction() const;

    bool operator==(const Furo&) const = default;
};

}  // namespace table
