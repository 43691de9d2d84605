/*
 * Runs one game from open lobby to stored result, across three threads. When the lobby is full,
 * its thread starts the game thread, which plays, leaves the outcome in result_ and posts
 * store_result and end_game to the engine thread. There end_game stops the server and then calls
 * the handler. stop() ends the threads in a fixed order, and stores a result whose posted call has
 * not run yet. The two derived servers differ in the venue, the listener and the session type that
 * they give the lobby.
 */
#include "net/game_server.h"

#include "base/current_error.h"
#include "base/trace.h"
#include "game/active_game.h"
#include "net/game_session.h"
#include "net/lobby.h"
#include "net/one_line.h"
#include "net/play_game.h"
#include "net/rating.h"

namespace mahjong {

ActiveGameServer::ActiveGameServer(GameVenue venue, ServerSettings settings)
    : venue_(venue), settings_(std::move(settings)) {
    settings_.game_type = getGameType(settings_.game_type);
    // Network games are never training games, so store_result does not skip them.
    if (venue_ == GameVenue::Network) settings_.training_mode = 0;
}

ActiveGameServer::~ActiveGameServer() {
    stop();
}

int ActiveGameServer::num_tcp_players() {
    return SEAT_COUNT;
}

int ActiveGameServer::getGameType(int game_type) {
    return game_type == EAST_ROUND || game_type == EAST_AND_SOUTH_ROUNDS ? game_type : ONE_HAND;
}

void ActiveGameServer::open(std::unique_ptr<Lobby> lobby) {
    lobby_ = std::move(lobby);
    // Kept apart from the lobby, so that server_url() still answers after stop() has destroyed it.
    url_ = lobby_->url();
    lobby_->on_full([this](const Players& players) {
        // std::thread copies the players, so the game thread does not depend on the lobby's list.
        game_thread_ = std::thread(&ActiveGameServer::process_one_game, this, players);
        base::trace("after create boost thread with game code");
    });
}

void ActiveGameServer::start() {
    if (lobby_) lobby_->start();
}

void ActiveGameServer::stop() {
    if (!lobby_) return;
    // In this order: the lobby's thread starts the game thread, whose seats use the lobby's
    // sockets.
    lobby_->stop();
    if (game_thread_.joinable()) game_thread_.join();
    // The game thread posts through the link, so it must have been joined before the link is cut.
    // The cut drops a pending end_game, and with it the call of the handler, but also a pending
    // store_result; hence the direct call below.
    engine_.cut();
    store_result();
    // Without a lobby, a second stop(), such as the destructor's, returns at once, and start()
    // does nothing.
    lobby_.reset();
}

void ActiveGameServer::store_result() {
    // The exchange comes last, so stored_ is set only when there is a result to store. The posted
    // call and the one in stop() may both get here, and the rating must be applied once.
    if (!result_ || settings_.training_mode != 0 || std::exchange(stored_, true)) return;
    computeRate(*result_, venue_);
}

std::vector<std::string> ActiveGameServer::player_names() const {
    return lobby_ ? lobby_->player_names() : std::vector<std::string>{};
}

void ActiveGameServer::process_one_game(const Players& players) {
    try {
        play_game(players, settings_, venue_, [this](GameResult result) {
            result_ = std::move(result);
            engine_.post([this] { store_result(); });
        });
    } catch (const ServerStopped& stopped) {
        // A stopped server is an expected end, so it is traced without a warning.
        base::trace("Exception in play_game: {}", stopped.what());
    } catch (...) {
        const std::string error = base::current_error();
        base::trace("Exception in play_game: {}", base::escaped(error));
        base::warn("The game has ended early: {}", net::one_line(error));
    }
    for (const auto& player : players) player->close();
    // Posted whether the game finished or failed. It is the thread's last step, so the join in
    // end_game's stop() has little to wait for.
    engine_.post([this] { end_game(); });
}

void ActiveGameServer::end_game() {
    stop();
    // A copy, because the handler may destroy this server.
    if (const GameOverHandler handler = on_game_over_) handler(result_.has_value());
}

std::shared_ptr<TCPActiveGameServer> TCPActiveGameServer::create(std::uint16_t port,
                                                                 ServerSettings settings,
                                                                 const net::TlsKeys& keys) {
    return std::make_shared<TCPActiveGameServer>(port, std::move(settings), keys);
}

TCPActiveGameServer::TCPActiveGameServer(std::uint16_t port, ServerSettings given,
                                         const net::TlsKeys& keys)
    : ActiveGameServer(GameVenue::Network, std::move(given)) {
    // The lambda refers to this constructor's parameters, so it must not be called after the
    // constructor returns.
    auto lobby = std::make_unique<Lobby>(
        settings(), [&](net::IoThread& io) { return net::listen_over_tls(io, port, keys); },
        make_session<TCPActiveGameSession>);
    // The address holds the port really in use, which differs from the parameter when that is 0.
    // It is read before the lobby is moved away.
    port_ = static_cast<std::uint16_t>(std::stoi(lobby->address()));
    open(std::move(lobby));
}

TCPActiveGameServer::~TCPActiveGameServer() {
    base::trace("Call destructor of TCPActiveGameServer");
}

std::shared_ptr<UDSActiveGameServer> UDSActiveGameServer::create(const std::filesystem::path& path,
                                                                 ServerSettings settings) {
    return std::make_shared<UDSActiveGameServer>(path, std::move(settings));
}

UDSActiveGameServer::UDSActiveGameServer(const std::filesystem::path& path, ServerSettings given)
    : ActiveGameServer(GameVenue::Local, std::move(given)) {
    open(std::make_unique<Lobby>(
        settings(), [&](net::IoThread& io) { return net::listen_locally(io, path); },
        make_session<UDSActiveGameSession>));
}

UDSActiveGameServer::~UDSActiveGameServer() {
    base::trace("Call destructor of UDSActiveGameServer");
}

}  // namespace mahjong
