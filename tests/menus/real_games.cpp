/*
 * Plays whole games between a real local server and its clients, and returns what was logged. The
 * own player is stored first; then each game is played to its end and its log is read and deleted
 * before the next one starts. One random generator with a fixed seed runs through all the games of
 * a call, so both the seats and the walls depend on the order in which it is drawn from.
 */
#include "menus/real_games.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "SUO/clients/suo_clients.h"
#include "base/engine_thread.h"
#include "base/files.h"
#include "db/sqlite_manager.h"
#include "game/game_log.h"
#include "net/computer_client.h"
#include "net/game_server.h"
#include "siskin/siskin.h"

namespace support {
namespace {

using namespace mahjong;

// The bound callback holds a shared pointer to the player, which therefore lives as long as the
// client that calls it.
std::unique_ptr<net::ComputerClient> siskinCalled(const std::string& name) {
    const auto player = std::make_shared<Siskin>(name, net::kDefaultRoom, "");
    return std::make_unique<net::ComputerClient>(net::ComputerClient::local_game(),
                                                 std::bind_front(&Siskin::respond, player));
}

void playGame(const std::string& ownName, Opponents opponents, const Dealing& dealing) {
    const auto server = UDSActiveGameServer::create(base::writableFolder() / net::kLocalSocketName,
                                                    {.write_replays = 1, .dealing = dealing});
    // Empty while the game runs, then true if it was played out and false if it was broken off.
    // The handler is registered before the server starts, so that no end can be missed.
    std::optional<bool> finished;
    server->on_game_over([&finished](bool played) { finished = played; });
    server->start();

    // Declared after the server, so the clients are destroyed before it.
    std::vector<std::unique_ptr<net::ComputerClient>> clients;
    clients.push_back(siskinCalled(ownName));
    for (const char* name : {"SUO1", "SUO2", "SUO3"}) {
        clients.push_back(opponents == Opponents::Neural
                              ? std::make_unique<UDSSuo>(name, net::kDefaultRoom)
                              : siskinCalled(name));
    }
    for (const auto& client : clients) client->connect();
    while (!finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // No engine loop runs here, so the functions posted for it are run by hand while waiting.
        base::runPostedFunctions();
    }
    if (!*finished) throw std::runtime_error("the game was not played out");
}

GameLog takeLog() {
    // Takes the first entry of the folder, so the log must be the only one there. Removing it
    // below keeps that true for the next game.
    const auto file = std::filesystem::directory_iterator(base::writableFolder() / "local")->path();
    GameLog log;
    for (const std::string& line : read_game_log(file)) {
        log.push_back(Action::client_from_json(line));
    }
    std::filesystem::remove(file);
    return log;
}

}  // namespace

std::vector<GameLog> playLocalGames(const std::string& name, int count, Opponents opponents) {
    SQLiteManager::getInstance()->insertPlayersData(name, PlayerKind::Self, kInitialRating, 0,
                                                    false);
    std::mt19937_64 random(7);
    const Dealing dealing{.arrange_seats =
                              [&random](Players& players) {
                                  // Clients may join in a different order each time. Sorting by
                                  // name gives the shuffle the same start, and so the same seats
                                  // for the same seed.
                                  std::ranges::sort(
                                      players, {}, [](const auto& player) { return player->name; });
                                  std::ranges::shuffle(players, random);
                              },
                          .next_wall = [&random](bool aka) { return shuffled_wall(aka, random); }};

    std::vector<GameLog> logs;
    for (int game = 0; game < count; ++game) {
        playGame(name, opponents, dealing);
        logs.push_back(takeLog());
    }
    return logs;
}

}  // namespace support
