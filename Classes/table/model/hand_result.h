// All that the end-of-hand screen shows, copied from the table before it is cleared.
#pragma once

#include <string>
#include <vector>

#include "core/action.h"
#include "table/model/table_state.h"

namespace table {

struct HandResult {
    // `table` has applied `ending`, a "hora" or a "ryukyoku", and so has checked its fields.
    HandResult(const TableState& table, mahjong::Action ending, int ownSeat);

    mahjong::Action event;
    std::vector<std::vector<mahjong::Action>> melds;  // By seat, as Furo::createFuroAction.
    Tiles doras;                                      // Five, the unturned ones hidden.
    int own_seat;
    int oya;
    std::vector<std::string> names;
    int riichi_sticks;
    int honba;
    int kyoku_number;  // 1 in the first hand of the game.
};

}  // namespace table
