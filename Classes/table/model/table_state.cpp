/*
 * Derives names, riichi sticks and seat winds from the stored table.
 */
#include "table/model/table_state.h"

#include <algorithm>

namespace table {

std::vector<std::string> TableState::names() const {
    std::vector<std::string> result;
    result.reserve(seats.size());
    for (const SeatState& seat : seats) result.push_back(seat.name);
    return result;
}

int TableState::riichiSticks() const {
    const auto inRiichi = [](const SeatState& seat) { return seat.reach.has_value(); };
    return kyotaku + static_cast<int>(std::ranges::count_if(seats, inRiichi));
}

std::string jikaze(int seat, int oya) {
    // With four seats, seat 0 and dealer 3 give (0 - 3 + 4) % 4 = 1, which is "S".
    return std::string(1, "ESWN"[seatsAfter(seat, oya)]);
}

}  // namespace table
