/*
 * Runs a game server inside the test process and seats clients at it over a local socket or TLS.
 * The constructor prepares the database and starts the server; the seat functions then connect one
 * player at a time and wait until the server lists it, which fixes the join order. The end of the
 * game is reported through functions posted to the engine's thread, so a test sees it only while
 * it runs them, as run_until does. Logs and stored statistics are read back afterwards.
 */
#include "net/served_game.h"

#include <random>
#include <thread>

#include "base/engine_thread.h"
#include "base/files.h"
#include "db/sqlite_manager.h"
#include "game/game_log.h"

namespace support {

using namespace mahjong;
using namespace std::chrono_literals;

void run_until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (base::runPostedFunctions(), !condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(100us);
    }
}

Action Discarder::operator()(const Action& message) {
    if (message.is("hello")) return {.type = "join", .name = name_, .room = "default"};
    if (message.is("start_game")) seat_ = message.id;
    // The seat is known only once this object has been given start_game. Until then a draw is
    // answered with none, as another seat's draw is.
    if (!message.is("tsumo") || message.actor != seat_) return {.type = "none"};
    return Action::Builder().type("dahai").actor(*seat_).pai(*message.pai).tsumogiri(true).build();
}

ServerSettings quick_game() {
    ServerSettings settings{.game_type = 0, .time_limit = 300, .write_replays = 1};
    // The lambda owns its generator, so successive hands of a game get different walls, while each
    // call of quick_game starts again from seed 7.
    settings.dealing = {keep_seats, [generator = std::mt19937(7)](bool aka) mutable {
                            return shuffled_wall(aka, generator);
                        }};
    return settings;
}

ServedGame::ServedGame(GameVenue venue, ServerSettings settings)
    : network(venue == GameVenue::Network) {
    SQLiteManager& db = *SQLiteManager::getInstance();
    db.setUp();
    // A test may store its own player before building the game; that row is then kept and no Me is
    // added.
    if (!db.ownPlayer(network)) db.insertPlayersData("Me", PlayerKind::Self, 1500.0, 0, network);

    if (network) {
        const auto tls_server = TCPActiveGameServer::create(0, std::move(settings));
        port = tls_server->port();
        server = tls_server;
    } else {
        server = UDSActiveGameServer::create(base::writableFolder() / "vanox", std::move(settings));
    }
    // Set before the start so that no ending is missed. The callback holds this, so the object
    // must stay where it is while the server can report.
    server->on_game_over([this](bool finished) { finished_ = finished; });
    server->start();
}

// Without running the posted functions: the end of a short game would empty the list.
void ServedGame::await_seat() {
    ++seated_;
    while (server->player_names().size() < seated_) std::this_thread::sleep_for(100us);
}

void ServedGame::seat(std::unique_ptr<net::ComputerClient> client) {
    clients.emplace_back(std::move(client))->connect();
    await_seat();
}

void ServedGame::seat_discarders(const std::vector<std::string>& names) {
    using Client = net::ComputerClient;
    for (const std::string& name : names) {
        seat(std::make_unique<Client>(network ? Client::hosted_game(port) : Client::local_game(),
                                      Discarder(name)));
    }
}

Peer ServedGame::connect_peer() const {
    return network ? Peer::over_tls(port) : Peer::local();
}

Peer ServedGame::connect_host() const {
    return network ? Peer::own_over_tls(port) : Peer::local();
}

Peer ServedGame::seat_peer(const std::string& name) {
    Peer peer = connect_peer();
    peer.join(name);
    await_seat();
    return peer;
}

Peer ServedGame::seat_host(const std::string& name) {
    Peer peer = connect_host();
    peer.join(name);
    await_seat();
    return peer;
}

std::unique_ptr<net::NClient> ServedGame::seat_table_client(const std::string& name) {
    std::unique_ptr<net::NClient> client = std::make_unique<net::UDSClient>();
    if (network) client = std::make_unique<net::TCPClient>(port);
    client->connect(network ? net::kThisDevice : net::kLocalSocketName);
    // A temporary Discarder turns the hello into a join and is then dropped; later messages are
    // left to the caller, for example through play_until.
    client->sendResponse(Discarder(name)(play_until(*client, of_type("hello"))).to_json());
    await_seat();
    return client;
}

bool ServedGame::finishes() {
    run_until([this] { return finished_.has_value(); });
    return *finished_;
}

std::vector<std::string> ServedGame::log_names() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(network ? "network" : "local")) {
        names.push_back(file.path());
    }
    return names;
}

std::vector<Action> ServedGame::log() const {
    std::vector<Action> messages;
    // The names begin with date and time, so the greatest is the latest. At least one log must
    // exist, since the maximum of an empty range is undefined.
    for (const std::string& line : read_game_log(std::ranges::max(log_names()))) {
        messages.push_back(Action::from_json(line));
    }
    return messages;
}

Statistics ServedGame::stored(const std::string& name) const {
    return SQLiteManager::getInstance()->getScoresData(name, network)[name];
}

Action play_until(net::NClient& client, const MessageTest& stop_at) {
    // Each call starts a new Discarder without a seat. Only a call that itself passes start_game
    // discards; a later one answers none to its own draws.
    for (Discarder player("");;) {
        Action message;
        run_until([&] { return client.queueSize() > 0; });
        client.dequeue(message);
        if (stop_at(message)) return message;
        client.sendResponse(player(message).to_json());
    }
}

Action play_until(Peer& peer, const MessageTest& stop_at) {
    for (Discarder player("");;) {
        const Action message = Action::client_from_json(peer.read());
        // A message without a type ends the loop too, so a caller that needs a certain message has
        // to check what it got.
        if (!message.type || stop_at(message)) return message;
        peer.say(player(message).to_json());
    }
}

MessageTest of_type(std::string type) {
    return [type = std::move(type)](const Action& message) { return message.is(type); };
}

}  // namespace support
