// A seat at the referee's table, with its statistics. Each kind of seat supplies the answers.
#pragma once

#include <memory>

#include "core/action.h"
#include "game/seat.h"
#include "game/seat_statistics.h"

namespace mahjong {

class Game;

class Player : public Seat, public SeatStatistics {
public:
    std::weak_ptr<Game> game;

    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    virtual ~Player();

    // The answer to this seat's view of one event. Blocks the game until it is known.
    virtual Action respond_to_action(const Action& view) = 0;

    // Ends the seat's connection after the game.
    virtual void close() = 0;

    // The place, 1 to 4, of this seat number in its game, which must still exist.
    int rank() const;
};

using Players = std::vector<std::shared_ptr<Player>>;

}  // namespace mahjong
