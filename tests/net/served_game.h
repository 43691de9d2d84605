// A real server with its clients, and the test's thread standing in for the engine's.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/computer_client.h"
#include "net/game_server.h"
#include "net/peer.h"
#include "net/table_client.h"

namespace support {

inline constexpr char kNone[] = R"({"type":"none"})";

// Runs the posted functions until the condition holds. Throws when it never does.
void run_until(const std::function<bool()>& condition);

// Joins, discards what it draws and passes on everything else.
class Discarder {
public:
    explicit Discarder(std::string name) : name_(std::move(name)) {}
    mahjong::Action operator()(const mahjong::Action& message);

private:
    std::string name_;
    std::optional<int> seat_;
};

// One hand without pauses, logged, with the seats in join order and the same walls every time.
mahjong::ServerSettings quick_game();

class ServedGame {
public:
    explicit ServedGame(mahjong::GameVenue venue, mahjong::ServerSettings settings = quick_game());

    // Each returns when the player is seated.
    void seat(std::unique_ptr<net::ComputerClient> client);
    void seat_discarders(const std::vector<std::string>& names);
    // Over TLS a guest from another device, who gets a seat only after this device's first player.
    Peer seat_peer(const std::string& name);
    // In the host's own seat, over either transport.
    Peer seat_host(const std::string& name);
    std::unique_ptr<net::NClient> seat_table_client(const std::string& name);

    Peer connect_peer() const;
    Peer connect_host() const;
    // Waits for the end of the game, and says whether it was played out.
    bool finishes();

    // The messages of the one log that the game has written.
    std::vector<mahjong::Action> log() const;
    std::vector<std::string> log_names() const;
    // A player's stored games; an empty record when there are none.
    Statistics stored(const std::string& name) const;

    const bool network;
    std::uint16_t port = 0;
    std::shared_ptr<mahjong::ActiveGameServer> server;
    std::vector<std::unique_ptr<net::ComputerClient>> clients;

private:
    void await_seat();

    std::size_t seated_ = 0;
    std::optional<bool> finished_;
};

// Answers as a Discarder until `stop_at` holds for a message, which is returned unanswered.
using MessageTest = std::function<bool(const mahjong::Action&)>;
mahjong::Action play_until(net::NClient& client, const MessageTest& stop_at);
mahjong::Action play_until(Peer& peer, const MessageTest& stop_at);
MessageTest of_type(std::string type);

class OverEachTransport : public testing::TestWithParam<mahjong::GameVenue> {};

inline const auto kTransports =
    testing::Values(mahjong::GameVenue::Local, mahjong::GameVenue::Network);

inline std::string transport_name(const testing::TestParamInfo<mahjong::GameVenue>& info) {
    return info.param == mahjong::GameVenue::Local ? "Local" : "Tls";
}

}  // namespace support
