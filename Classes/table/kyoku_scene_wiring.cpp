// The server, the computer players and the table's own client, for each kind of game.
#include <fmt/format.h>

#include "SUO/clients/suo_clients.h"
#include "SUO/uds_me_suo.h"
#include "base/catalogue.h"
#include "base/engine_thread.h"
#include "base/files.h"
#include "net/game_server.h"
#include "net/table_client.h"
#include "siskin/client/tcp_siskin.h"
#include "table/kyoku_scene.h"

namespace {

using ComputerSeats = std::vector<std::unique_ptr<net::ComputerClient>>;

// All are made before any connects: a model that can't be loaded seats nobody.
template <class Client, class... Args>
ComputerSeats seatComputers(int count, std::string_view prefix, Args... args) {
    // The numbers start at 1: a count of 3 with the prefix "SUO" gives SUO1, SUO2 and SUO3. A
    // count of 0 gives an empty list. The extra arguments are passed on to each client unchanged.
    ComputerSeats seats;
    for (int number = 1; number <= count; ++number) {
        seats.push_back(std::make_unique<Client>(fmt::format("{}{}", prefix, number),
                                                 net::kDefaultRoom, args...));
    }
    for (const auto& seat : seats) seat->connect();
    return seats;
}

void tellOfLostLog(const std::filesystem::path& log, const std::string& reason) {
    // The texts are copied because the step may run after the caller has returned. No scene is
    // captured, as a local server stores the game while it stops, which can happen in the scene's
    // destructor.
    base::runOnEngineThread([log, reason] {
        const std::string loss = base::tr("The log of this game can't be saved:");
        engine::stage().showMessageBox(fmt::format("{}\n{}\n({})", loss, log.string(), reason),
                                       "Game not recorded");
    });
}

}  // namespace

// The protocol is tested first, so a local game is hosted here whatever the mode. Joining only
// opens a panel; the client is made later, in joinHost(). A std::exception thrown on the way ends
// up in orAbandon().
void KyokuScene::wire() {
    if (protocol_ == Protocol::UDS) {
        hostLocalGame();
    } else if (mode_ == Mode::Host) {
        hostNetworkGame();
    } else {
        showPanel(menus_.createJoinPanel(*this, settings_.admob_type));
    }
}

void KyokuScene::hostLocalGame() {
    if (hasBannerAd()) firebaseAdMobInit();
    server_ = mahjong::UDSActiveGameServer::create(base::writableFolder() / net::kLocalSocketName,
                                                   serverSettings());
    // A game that failed is reported by the client, whose connection it has cut.
    server_->on_game_over([this](bool finished) {
        if (finished) menus_.openGameMenu(protocol_);
    });
    server_->start();
    // The server is already running, since the clients connect to its socket. One seat less than
    // the table has leaves room for the user.
    computer_seats_ = seatComputers<mahjong::UDSSuo>(table::kSeats - 1, "SUO");
    // Without an advisor drawHints() and showProbLayer() return early, so a game outside training
    // shows no scores.
    if (isTraining()) advisor_ = std::make_unique<mahjong::UDSMeSuo>("epsilon", net::kDefaultRoom);
    connectClient(std::make_unique<net::UDSClient>(), net::kLocalSocketName);
}

void KyokuScene::hostNetworkGame() {
    const auto server = mahjong::TCPActiveGameServer::create(options_.port, serverSettings());
    // Port 0 asks for any free port, so the real one is stored before it is used: by our own
    // client below, by port(), and later by the computers of fillEmptySeats().
    options_.port = server->port();
    server_ = server;
    server_->start();
    connectClient(std::make_unique<net::TCPClient>(options_.port), net::kThisDevice);
    // Comes last, so a server or client that throws leaves no hosting panel behind.
    showPanel(menus_.createHostPanel(*this, user_name_, settings_.ai_level, settings_.admob_type));
}

mahjong::ServerSettings KyokuScene::serverSettings() const {
    mahjong::ServerSettings settings{.game_type = settings_.game_type,
                                     .game_speed = settings_.game_speed,
                                     .aka_ari = settings_.aka_ari,
                                     .time_limit = timeout_,
                                     .write_replays = settings_.write_replays,
                                     .training_mode = settings_.training_mode,
                                     .on_log_failure = tellOfLostLog};
    // Runs after all fields are filled in, so a test can override any of them.
    if (options_.adjustServer) options_.adjustServer(settings);
    return settings;
}

// The client must not be null. It belongs to the scene from here on, until getClient() moves it
// out.
void KyokuScene::setClient(std::unique_ptr<net::NClient> client) {
    client_ = std::move(client);
    client_->onConnectionLost(
        [this](const net::LostConnection& lost) { abandon(lost.text, lost.title); });
}

void KyokuScene::connectClient(std::unique_ptr<net::NClient> client, const std::string& where) {
    // The handler for a lost connection is installed before connect(), so that a loss during
    // connecting is reported too.
    setClient(std::move(client));
    client_->connect(where);
}

std::vector<std::string> KyokuScene::seatedNames() const {
    // A table that has joined a host has no server of its own, so its list is empty.
    return server_ ? server_->player_names() : std::vector<std::string>();
}

bool KyokuScene::fillEmptySeats(int aiKind) {
    const int missing = table::kSeats - static_cast<int>(seatedNames().size());
    // Nobody is seated, not even the host, or there is no server, so it is too early to fill up.
    // With two players seated, the table's size less two computers are made.
    if (missing == table::kSeats) return false;
    orAbandon([&] {
        if (aiKind == 1) {
            computer_seats_ = seatComputers<mahjong::TCPSuo>(missing, "SUO", options_.port);
        } else if (aiKind == 0) {
            computer_seats_ = seatComputers<mahjong::TCPSiskin>(missing, "SI", options_.port);
        }
    });
    // Also reached when a computer could not be made: orAbandon() has then stopped the server and
    // scheduled the message.
    return true;
}

void KyokuScene::joinHost(const std::string& address) {
    orAbandon([&] { connectClient(std::make_unique<net::TCPClient>(options_.port), address); });
}

// Either may be null: the client before a connection or after getClient(), the server at a joined
// table. After a failed setup this runs again from the destructor, so stop() has to bear being
// repeated.
void KyokuScene::stopServer() {
    if (client_) client_->stop();
    if (server_) server_->stop();
}

// The menu that is still creating this scene would replace whatever we opened now, so the failure
// waits for the first frame.
void KyokuScene::orAbandon(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // Stopped at once and not in the scheduled step, so that a half-built game doesn't run on
        // until the next frame.
        stopServer();
        scheduleOnce("abandon", 0,
                     [this, why = std::string(error.what())] { abandon(why, "Error"); });
    }
}
