/*
 * Builds a snapshot of the table from one seat's view, and derives the one that a call leads to.
 * The constructor fills the dora counts before it adds melds, because each meld looks its dora up
 * there. A call changes a copy only.
 */
#include "train/position.h"

#include <algorithm>

namespace train {

using namespace mahjong;

namespace {

// Starts from four of each kind; a tile found in two of the lists would be subtracted twice.
PaiCounts count_unseen(const Table& table, const Seat& own) {
    PaiCounts unseen;
    unseen.fill(4);
    const auto see = [&](const std::vector<Pai>& tiles) {
        for (const Pai tile : tiles) --unseen[tile.id];
    };
    see(own.tehais);
    see(table.dora_markers);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        see(table.seat(seat).ho);
        for (const Furo& meld : table.seat(seat).furos) see(meld.pais());
    }
    return unseen;
}

}  // namespace

Position::Position(const Table& table, int seat)
    : hand(count_kinds(table.seat(seat).tehais)),
      unseen(count_unseen(table, table.seat(seat))),
      dora(count_kinds(table.doras())),
      wall(table.pipai),
      dealer(table.oya == seat) {
    const Seat& own = table.seat(seat);
    for (const Pai tile : own.tehais) red[tile.id] += tile.red;
    for (const Pai tile : own.sutehais) discarded.set(tile.id);
    for (const Furo& meld : own.furos) {
        add_meld(meld.pais());
        open |= meld.type != "ankan";
    }
    // A wind of both the round and the seat is incremented twice, giving 2 han.
    yakuhai = count_kinds(Pais::SANGENPAIS());
    ++yakuhai[table.bakaze->id];
    ++yakuhai[own.jikaze(table).id];
    for (int other = 0; other < SEAT_COUNT; ++other) {
        riichi_opponents += other != seat && table.seat(other).reach();
    }
    pot = RIICHI_STICK * riichi_opponents;
}

Position Position::after(const Action& call) const {
    Position next = *this;
    const auto take_from_hand = [&](Pai tile) {
        --next.hand[tile.id];
        next.red[tile.id] -= tile.red;
    };
    // The triplet and its dora are already counted, so only the added tile moves.
    if (call.is("kakan")) {
        take_from_hand(*call.pai);
        next.count_dora(*call.pai);
        return next;
    }
    std::vector<Pai> tiles = *call.consumed;
    std::ranges::for_each(tiles, take_from_hand);
    if (!call.is("ankan")) {
        tiles.push_back(*call.pai);
        next.open = true;
    }
    next.add_meld(tiles);
    return next;
}

void Position::add_meld(const std::vector<Pai>& tiles) {
    // Two unlike tiles are enough to tell a run: 4 and 6 with a called 5 give low 4.
    melds.push_back({.low = static_cast<std::uint8_t>(std::ranges::min(tiles).id),
                     .run = !tiles[0].same_kind(tiles[1])});
    for (const Pai tile : tiles) count_dora(tile);
}

}  // namespace train
