// Every answer that the networks choose between, numbered as in network.py.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "core/action.h"

namespace train {

// Below PASS, the discard of that kind. The three chi follow the chi network's order.
enum Choice { PASS = mahjong::NUM_KINDS, CHI, PON = CHI + 3, KAN, RIICHI, CHOICES };

using Logits = std::array<float, CHOICES>;
inline constexpr float ILLEGAL = -std::numeric_limits<float>::infinity();

struct Option {
    int choice;
    const mahjong::Action* offer = nullptr;  // Null for a discard and for passing.
};

using Options = std::vector<Option>;

}  // namespace train
