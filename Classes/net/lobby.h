// A server's I/O side: accepts connections, lets each try to join, and fills the four seats.
// The host's own table sits first: a guest who joins before it waits for it, so that nobody on the
// network can take the host's seat. Two seats never share a name, and no guest takes the name of
// the host or of a computer player, nor one that passes for such a name or that a table can't show.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "net/io_thread.h"
#include "net/remote_player.h"
#include "net/server_settings.h"
#include "net/transport.h"

namespace mahjong {

class GameSession;

class Lobby {
public:
    using Listen = std::function<std::unique_ptr<net::Listener>(net::IoThread&)>;
    using MakeSession = std::shared_ptr<GameSession> (*)(Lobby&, std::shared_ptr<net::Connection>);
    using FullHandler = std::function<void(const Players&)>;

    Lobby(const ServerSettings& settings, const Listen& listen, MakeSession make_session);
    // Closes every connection. Nobody may hold one of the players any more.
    ~Lobby();

    // The handler runs on the I/O thread, at the fourth join.
    void on_full(FullHandler handler) { on_full_ = std::move(handler); }
    void start();
    // Ends the I/O thread and releases whoever waits for a seat's answer.
    void stop();

    const ServerSettings& settings() const { return settings_; }
    const std::string& address() const { return address_; }
    std::string url() const;
    std::vector<std::string> player_names() const;

    // For the sessions, on the I/O thread.
    void join(const std::shared_ptr<GameSession>& session, std::string name);
    SeatLink link(std::shared_ptr<net::Connection> connection);

private:
    struct Guest {
        std::shared_ptr<GameSession> session;
        std::string name;
    };

    void accept_and_run();
    void handle_accept(std::error_code error, std::shared_ptr<net::Connection> connection);
    void make_room_for_a_session();
    void admit(const std::shared_ptr<GameSession>& session, const std::string& name, bool own);
    bool is_taken(const std::string& name, bool own) const;
    bool is_full() const { return players_.size() == SEAT_COUNT; }
    void seat(std::shared_ptr<Player> player);

    const ServerSettings& settings_;
    const MakeSession make_session_;
    FullHandler on_full_;
    std::stop_source stopping_;
    net::IoThread io_;  // outlives the sockets below
    std::unique_ptr<net::Listener> listener_;
    const std::string address_;
    std::deque<std::weak_ptr<GameSession>> waiting_;
    bool host_seated_ = false;
    std::vector<Guest> early_guests_;  // in the order in which they joined
    Players players_;

    // The game rewrites its players' names, so the engine thread gets copies of its own.
    mutable std::mutex names_mutex_;
    std::vector<std::string> names_;
};

}  // namespace mahjong
