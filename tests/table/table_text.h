// The referee's table and the sprites on the screen as text of one form, to compare the two.
#pragma once

#include <optional>
#include <string>

#include "game/game.h"
#include "table/table_view.h"

namespace support {

// As the user in `userSeat` may see it; without one, with every hand shown.
std::string describe(const mahjong::Game& game, std::optional<int> userSeat = {});
std::string describe(const TableView& view, const table::TableState& state);

table::Tiles tilesOf(const TileRow& row);

}  // namespace support
