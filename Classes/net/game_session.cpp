/*
 * Leads one connection through handshake, greeting and join request, each step started by the
 * completion of the one before. A failed step returns without starting another, which lets go of
 * the session. After a readable join the lobby decides, and calls back to take a seat or to
 * refuse. A refusal is written first and the connection closed afterwards. The derived sessions
 * supply the greeting, the busy reply and the kind of player.
 */
#include "net/game_session.h"

#include "base/trace.h"
#include "net/join.h"
#include "net/lobby.h"
#include "net/wire.h"

namespace mahjong {

void GameSession::start() {
    // The bound shared_ptr keeps the session alive while the operation is pending.
    // shared_from_this needs an existing owner, so start() can't be called from the constructor.
    socket_->handshake(std::bind_front(&GameSession::handle_handshake, shared_from_this()));
}

void GameSession::handle_handshake(std::error_code error) {
    if (error) return;
    std::string greeting = hello(lobby_.settings());
    // Traced before the write, because the move may leave the string empty.
    base::trace("server -> player ?\t {0}", greeting);
    socket_->write(std::move(greeting),
                   std::bind_front(&GameSession::handle_mjprotocol_write, shared_from_this()));
}

void GameSession::handle_mjprotocol_write(std::error_code error) {
    base::trace("handling write");
    if (error) return;
    socket_->read(std::bind_front(&GameSession::handle_mjprotocol_read, shared_from_this()));
}

void GameSession::handle_mjprotocol_read(std::error_code error, const std::string& text) {
    base::trace("handling read");
    if (error) return;
    // The peer chose this text, so it is escaped for the trace.
    base::trace("server <- player ?\t {0}", base::escaped(text));

    std::string name;
    try {
        name = net::read_join(text, lobby_.settings().room);
    } catch (const net::UnfitName& refusal) {
        base::trace("{}", refusal.what());
        // An unfit name is answered with the reason, whereas the other errors below end the
        // session without a reply.
        return refuse_the_name(net::NameRefusal::Unfit);
    } catch (const std::runtime_error& refusal) {
        return base::trace("Exception in thread: {}", base::escaped(refusal.what()));
    }
    lobby_.join(shared_from_this(), std::move(name));
}

std::shared_ptr<Player> GameSession::take_seat(std::string name) {
    // A connection that is not the host's own makes its player a guest.
    return make_player(lobby_.link(socket_), std::move(name), !is_own());
}

void GameSession::refuse_as_busy() {
    base::trace("{}\nQuantity of Players {} is enough", busy_reply(), SEAT_COUNT);
    refuse(busy_reply());
}

void GameSession::refuse_the_name(net::NameRefusal why) {
    // Doubled braces give single ones in the output. The message goes in as it stands, so it must
    // need no JSON escaping.
    const std::string reply =
        fmt::format(R"({{"type":"error","message":"{}"}})", net::refusal_message(why));
    base::trace("{}", reply);
    refuse(reply);
}

void GameSession::refuse(std::string reply) {
    // Closing waits for the write to complete, since closing here could cut the reply off.
    socket_->write(std::move(reply),
                   std::bind_front(&GameSession::handle_busy, shared_from_this()));
}

// The peer has been told, so nothing it sends now could change a thing.
void GameSession::handle_busy(std::error_code) {
    base::trace("handle_busy");
    socket_->close();
}

std::string TCPActiveGameSession::hello(const ServerSettings& settings) const {
    // The three settings have no keys, so the client can tell them apart only by their order.
    return fmt::format(
        R"({{"type":"hello","protocol":"mjsonp","protocol_version":3,"settings":[{0},{1},{2}]}})",
        settings.game_type, settings.aka_ari, settings.time_limit);
}

std::string TCPActiveGameSession::busy_reply() const {
    return R"({"type":"error","message":"The room is busy. Quantity of players is enough."})";
}

std::shared_ptr<Player> TCPActiveGameSession::make_player(SeatLink link, std::string name,
                                                          bool guest) const {
    return std::make_shared<TCPPlayer>(std::move(link), std::move(name), guest);
}

std::string UDSActiveGameSession::hello(const ServerSettings&) const {
    return R"({"type":"hello","protocol":"mjsonp","protocol_version":3})";
}

std::string UDSActiveGameSession::busy_reply() const {
    return R"({"type":"error","message":"The room is busy. Retry after a while."})";
}

std::shared_ptr<Player> UDSActiveGameSession::make_player(SeatLink link, std::string name,
                                                          bool /*guest*/) const {
    // UDSPlayer takes no guest flag, so it is dropped here.
    return std::make_shared<UDSPlayer>(std::move(link), std::move(name));
}

}  // namespace mahjong
