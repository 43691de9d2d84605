/*
 * Writes two sources, the game's own model and the sprites on the screen, as text of one layout: a
 * line of dora markers, then a line for each seat. Both public overloads go through the same
 * private function, so equal tables give equal strings. Hands and melds are sorted, as their order
 * means nothing, while the river keeps the order of its discards.
 */
#include "table/table_text.h"

#include <algorithm>

namespace support {
namespace {

using mahjong::Pai;
using table::kSeats;
using table::Tiles;

// Takes a copy, so that sorting leaves the caller's tiles alone.
std::string listed(Tiles tiles) {
    std::ranges::sort(tiles);
    return Pai::paisToStr(tiles);
}

// One seat as a line of text; of a hand that the user may not see, only the number of tiles.
std::string describe(Tiles hand, bool shown, const Tiles& river, const Tiles& melds, int score) {
    // Overwriting keeps the count: a hidden hand of 13 becomes 13 blank tiles.
    if (!shown) std::ranges::fill(hand, Pai());
    return listed(hand) + "| " + Pai::paisToStr(river) + "| " + listed(melds) + "| " +
           std::to_string(score) + "\n";
}

}  // namespace

std::string describe(const mahjong::Game& game, std::optional<int> userSeat) {
    std::string text = Pai::paisToStr(game.dora_markers) + "\n";
    for (const auto& seat : game.players) {
        Tiles melds;
        for (const mahjong::Furo& furo : seat->furos) {
            std::ranges::copy(furo.pais(), std::back_inserter(melds));
        }
        const bool shown = !userSeat || seat->id == userSeat || game.training_mode == 1;
        text += describe(seat->tehais, shown, seat->ho, melds, seat->score);
    }
    return text;
}

Tiles tilesOf(const TileRow& row) {
    Tiles tiles;
    for (const auto& sprite : row.sprites()) tiles.push_back(sprite->pai());
    return tiles;
}

std::string describe(const TableView& view, const table::TableState& state) {
    Tiles doras = tilesOf(view.doras());
    // Blank tiles are no markers, and the model's list has no counterpart for them.
    std::erase(doras, Pai());
    std::string text = Pai::paisToStr(doras) + "\n";
    for (int seat = 0; seat < kSeats; ++seat) {
        text += describe(tilesOf(view.tehai(seat)), true, tilesOf(view.kawa(seat)),
                         tilesOf(view.furos(seat)), state.seats[seat].score);
    }
    return text;
}

}  // namespace support
