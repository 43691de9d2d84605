// Calls that a seat could make, as the heuristic player lists and rates them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/pai.h"

namespace mahjong {

struct Meld {
    std::string type;                          // "pon", "chi", or "none" for not calling.
    std::optional<Pai> pai;                    // The discard that would be taken.
    std::optional<std::vector<Pai>> consumed;  // The own tiles that would be used.

    Meld(std::string type, std::optional<Pai> pai, std::optional<std::vector<Pai>> consumed);

    // Both test `pai`, then `consumed`, and are false when either is absent.
    bool all(const std::function<bool(Pai)>& predicate) const;
    bool any(const std::function<bool(Pai)>& predicate) const;

    bool operator==(const Meld&) const = default;
};

// A candidate call with the tile that would be discarded right after it.
struct MeldDiscard : Meld {
    std::optional<Pai> discard;

    MeldDiscard(Meld meld, std::optional<Pai> discard);

    // The choice of not calling.
    static MeldDiscard None();

    // The tiles that would leave the hand: `consumed`, then `discard`. Empty for None().
    std::vector<Pai> consumed_discard() const;

    bool operator==(const MeldDiscard&) const = default;
};

}  // namespace mahjong
