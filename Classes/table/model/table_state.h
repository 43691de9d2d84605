// What lies on the table at one moment, as far as the events have shown it. Hidden tiles are "?".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/pai.h"
#include "table/model/table_furo.h"

namespace table {

inline constexpr int kSeats = mahjong::SEAT_COUNT;
inline constexpr int kDealtTiles = mahjong::HAND_SIZE;
inline constexpr int kMaxHandTiles = kDealtTiles + 1;
inline constexpr int kDoraRowTiles = 5;
inline constexpr int kLiveWallTiles = mahjong::DRAWS_PER_HAND;
inline constexpr int kStartScore = mahjong::STARTING_SCORE;

using Tiles = std::vector<mahjong::Pai>;

// How many places `seat` sits after `from` in turn order.
constexpr int seatsAfter(int seat, int from) {
    return (seat - from + kSeats) % kSeats;
}

// "E" for the dealer, then "S", "W", "N".
std::string jikaze(int seat, int oya);

struct Discard {
    mahjong::Pai pai;
    bool tsumogiri = false;  // Discarded straight after being drawn.

    bool operator==(const Discard&) const = default;
};

struct SeatState {
    std::string name;
    int score = 0;
    bool replaced = false;  // The host has handed the seat to its discarding player.
    Tiles tehai;            // In tile order, but for a drawn tile at the end.
    std::vector<Discard> kawa;
    std::vector<Furo> furos;
    // The place of the riichi discard in `kawa`. If that tile is called, the seat's next
    // discard takes the place and lies sideways instead.
    std::optional<int> reach;

    bool operator==(const SeatState&) const = default;
};

enum class Stage { BeforeGame, BetweenHands, Playing, Won, Drawn, GameOver };

struct TableState {
    Stage stage = Stage::BeforeGame;
    std::array<SeatState, kSeats> seats;
    mahjong::Pai bakaze = mahjong::Pais::Ton;
    int kyoku = 0;
    int honba = 0;
    int kyotaku = 0;  // Riichi sticks carried into this hand.
    int oya = 0;
    int chicha = 0;        // The first dealer.
    int pais_num = 0;      // Tiles left in the live wall.
    int kyoku_number = 0;  // Hands dealt so far.
    Tiles doras;           // The open indicators, then hidden tiles.
    // The seat whose last hand tile has just been drawn.
    std::optional<int> tsumo_actor;
    // The seat whose last discard may still be called.
    std::optional<int> dahai_actor;

    std::vector<std::string> names() const;
    // The carried sticks and those laid in this hand.
    int riichiSticks() const;
    std::string jikaze(int seat) const { return table::jikaze(seat, oya); }

    bool operator==(const TableState&) const = default;
};

}  // namespace table
