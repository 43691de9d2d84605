// One accepted connection until it is a seat or is refused: handshake, hello, join. A session runs
// on the lobby's I/O thread and is owned by its pending operation, so it ends, and closes a
// connection that no seat has taken, simply by starting no other.
#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "game/player.h"
#include "net/remote_player.h"
#include "net/server_settings.h"
#include "net/transport.h"
#include "net/wire.h"

namespace mahjong {

class Lobby;

class GameSession : public std::enable_shared_from_this<GameSession> {
public:
    GameSession(Lobby& lobby, std::shared_ptr<net::Connection> connection)
        : lobby_(lobby), socket_(std::move(connection)) {}
    virtual ~GameSession() = default;

    void start();
    void close() { socket_->close(); }

    // For the lobby, once the peer has joined.
    bool is_own() const { return socket_->is_own(); }
    std::shared_ptr<Player> take_seat(std::string name);
    void refuse_as_busy();
    void refuse_the_name(net::NameRefusal why);

private:
    virtual std::string hello(const ServerSettings& settings) const = 0;
    virtual std::string busy_reply() const = 0;
    virtual std::shared_ptr<Player> make_player(SeatLink link, std::string name,
                                                bool guest) const = 0;

    void handle_handshake(std::error_code error);
    void handle_mjprotocol_write(std::error_code error);
    void handle_mjprotocol_read(std::error_code error, const std::string& text);
    void refuse(std::string reply);
    void handle_busy(std::error_code error);

    Lobby& lobby_;
    std::shared_ptr<net::Connection> socket_;
};

class TCPActiveGameSession final : public GameSession {
public:
    using GameSession::GameSession;

private:
    std::string hello(const ServerSettings& settings) const override;
    std::string busy_reply() const override;
    std::shared_ptr<Player> make_player(SeatLink link, std::string name, bool guest) const override;
};

class UDSActiveGameSession final : public GameSession {
public:
    using GameSession::GameSession;

private:
    std::string hello(const ServerSettings& settings) const override;
    std::string busy_reply() const override;
    std::shared_ptr<Player> make_player(SeatLink link, std::string name, bool guest) const override;
};

template <typename Session>
std::shared_ptr<GameSession> make_session(Lobby& lobby,
                                          std::shared_ptr<net::Connection> connection) {
    return std::make_shared<Session>(lobby, std::move(connection));
}

}  // namespace mahjong
