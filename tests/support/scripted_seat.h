// Seats that play a test's script, and a game of four of them. Link `scripted_game`.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/active_game.h"
#include "game/local_tsumogiri.h"
#include "support/scripted_wall.h"

namespace support {

// Carries out its wishes in order, each at its first chance, and otherwise discards what it draws.
// Wishes are separated by blanks. One is the type of an answer on offer ("pon", "reach", "hora"),
// a tile to discard ("5mr"), or a JSON answer to send as it stands when the seat can next act.
class ScriptedSeat : public mahjong::LocalTsumogiri {
public:
    explicit ScriptedSeat(const std::string& wishes);
    mahjong::Action respond_to_action(const mahjong::Action& view) override;

    std::vector<mahjong::Action> views;

private:
    std::optional<mahjong::Action> grant(const std::string& wish,
                                         const mahjong::Action& view) const;

    std::deque<std::string> wishes_;
};

using Wishes = std::array<std::string, mahjong::SEAT_COUNT>;

// The seats are named "A" to "D". With one script the game is that one hand, else an East round.
class ScriptedGame {
public:
    ScriptedGame(std::vector<WallScript> hands, const Wishes& wishes);
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    std::vector<mahjong::Action> events_of(std::string_view type) const;
    // The types and actors of the events after the first deal: "tsumo0 dahai0 pon2 ...".
    std::string story() const;

    std::vector<std::shared_ptr<ScriptedSeat>> seats;
    std::shared_ptr<mahjong::ActiveGame> game;
    std::vector<mahjong::Action> events;
};

}  // namespace support
