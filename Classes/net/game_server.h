// The servers of the local game and of the network game. A server seats the first four players
// that join, plays one game on a thread of its own, and rates and stores it on the engine thread.
// All of its operations, the destructor too, are for the engine thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/engine_link.h"
#include "net/game_result.h"
#include "net/server_settings.h"
#include "net/tls_keys.h"

namespace mahjong {

class Lobby;

class ActiveGameServer {
public:
    using GameOverHandler = std::function<void(bool finished)>;

    virtual ~ActiveGameServer();

    // The handler runs on the engine thread when the game is over and stored and the server has
    // stopped; never after stop(). It may destroy the server. A game that failed has also cut
    // every client's connection, and the table's client reports that by itself.
    void on_game_over(GameOverHandler handler) { on_game_over_ = std::move(handler); }

    void start();
    // Returns promptly, with every connection closed and every thread ended. A game in progress is
    // abandoned; one that has reached "end_game" is stored first. There is no restart.
    void stop();

    // A snapshot of those seated, in the order in which they joined.
    std::vector<std::string> player_names() const;
    std::string server_url() const { return url_; }
    static int num_tcp_players();
    static int getGameType(int game_type);

protected:
    ActiveGameServer(GameVenue venue, ServerSettings settings);

    const ServerSettings& settings() const { return settings_; }
    void open(std::unique_ptr<Lobby> lobby);

private:
    void process_one_game(const Players& players);
    void store_result();
    void end_game();

    const GameVenue venue_;
    ServerSettings settings_;
    std::string url_;
    GameOverHandler on_game_over_;
    net::EngineLink engine_;
    std::unique_ptr<Lobby> lobby_;
    std::thread game_thread_;
    std::optional<GameResult> result_;  // the game thread's until that has posted it or is joined
    bool stored_ = false;
};

class TCPActiveGameServer final : public ActiveGameServer {
public:
    // Listens at once, on any free port when `port` is 0, and serves from start() on. Throws a
    // std::runtime_error when the port is taken or the keys are missing or unusable.
    static std::shared_ptr<TCPActiveGameServer> create(
        std::uint16_t port, ServerSettings settings,
        const net::TlsKeys& keys = net::TlsKeys::from_package());

    TCPActiveGameServer(std::uint16_t port, ServerSettings settings, const net::TlsKeys& keys);
    ~TCPActiveGameServer() override;

    std::uint16_t port() const { return port_; }

private:
    std::uint16_t port_;
};

class UDSActiveGameServer final : public ActiveGameServer {
public:
    // As above. The clients look for net::kLocalSocketName in the writable folder.
    static std::shared_ptr<UDSActiveGameServer> create(const std::filesystem::path& path,
                                                       ServerSettings settings);

    UDSActiveGameServer(const std::filesystem::path& path, ServerSettings settings);
    ~UDSActiveGameServer() override;
};

}  // namespace mahjong
