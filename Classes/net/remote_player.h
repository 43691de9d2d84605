// The referee's seats for the clients that joined over a socket. They run on the game thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "game/player.h"
#include "net/seat_link.h"

namespace mahjong {

class RemotePlayer : public Player {
public:
    RemotePlayer(SeatLink link, std::string player_name);

    void close() override { link_.close(); }

protected:
    using Limit = std::optional<std::chrono::seconds>;

    // Sends the view and waits for the answer, with the game's pause before and after. Throws
    // ServerStopped, except at "end_game": a result that is settled is not lost to a stop.
    SeatLink::Reply exchange(const Action& view, Limit limit);
    // Sends a view that gets no answer.
    void tell(const Action& view, Limit limit);

    // Throws a std::runtime_error for a text that is no message with a type.
    Action read_answer(const std::string& text) const;
    // "none", for a client that has left.
    Action disconnected() const;

private:
    void send(const Action& view, SeatLink::Expect expect);

    SeatLink link_;
};

// A seat of the network game. When its answer is late or unreadable, or its connection fails, a
// player that discards what it draws takes over, and the game goes on. So it does when a guest, a
// player from another device, answers against the rules; the host's own seats are trusted to keep
// them, and the referee ends the game when one does not.
class TCPPlayer final : public RemotePlayer {
public:
    TCPPlayer(SeatLink link, std::string player_name, bool guest)
        : RemotePlayer(std::move(link), std::move(player_name)), guest_(guest) {}

    Action respond_to_action(const Action& view) override;

    // The turn time, with an allowance for the client's animations and for the network.
    static std::chrono::seconds answer_deadline(int time_limit);

private:
    std::optional<Action> ask(const Action& view, std::chrono::seconds deadline);
    bool keeps_the_rules(const Action& view, const Action& answer) const;
    Action replacePlayer(const Action& view);

    const bool guest_;
};

// A seat of the local game. It has all the time in the world, and a failure ends the game.
class UDSPlayer final : public RemotePlayer {
public:
    using RemotePlayer::RemotePlayer;

    Action respond_to_action(const Action& view) override;
};

}  // namespace mahjong
