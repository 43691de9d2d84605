// The places at the end of a game, and what each is worth after return points and placement bonus.
#pragma once

#include <array>
#include <string>

#include "table/model/table_state.h"

namespace table {

inline constexpr int kReturnScore = 30000;

struct Standing {
    std::string name;
    int end_score;  // In thousands of points. The four add up to 0.

    bool operator==(const Standing&) const = default;
};

// From first place to last. Of equal scores, the seat nearer the first dealer ranks higher.
std::array<Standing, kSeats> finalRanking(const TableState& table);

}  // namespace table
