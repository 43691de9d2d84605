/*
 * Copies the finished hand out of the table, so that the result no longer depends on it.
 */
#include "table/model/hand_result.h"

namespace table {

HandResult::HandResult(const TableState& table, mahjong::Action ending, int ownSeat)
    : event(std::move(ending)),
      doras(table.doras),
      own_seat(ownSeat),
      oya(table.oya),
      names(table.names()),
      riichi_sticks(table.riichiSticks()),
      honba(table.honba),
      kyoku_number(table.kyoku_number) {
    // Each seat gets a list, even an empty one, so that melds can be indexed by seat.
    for (const SeatState& seat : table.seats) {
        std::vector<mahjong::Action>& records = melds.emplace_back();
        for (const Furo& furo : seat.furos) records.push_back(furo.createFuroAction());
    }
}

}  // namespace table
