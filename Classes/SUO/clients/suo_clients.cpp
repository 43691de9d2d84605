/*
 * Joins a connection to the game server with a player that answers it. Each constructor gives the
 * ComputerClient base an endpoint, an answerer made by mirror and a set of trace texts. Through
 * the answerer a message reaches SGame::onAction, whose return value is the reply.
 */
#include "SUO/clients/suo_clients.h"

#include "SUO/sgame.h"
#include "base/trace.h"

namespace mahjong {
namespace {

constexpr net::ClientTraces kLocalTraces{.read = "handling read in handle_read",
                                         .writing = "udssuo before call boost::asio::async_write",
                                         .written = "handling write in handle_write",
                                         .stopping = "udssuo thread != 0"};

constexpr net::ClientTraces kTlsTraces{.read = kLocalTraces.read,
                                       .written = kLocalTraces.written,
                                       .stopping = "tcpsuo thread != 0",
                                       .stopped = "tcpsuo io service thread join"};

// The bound shared_ptr is what keeps the SGame alive: it lives as long as the answerer or a copy
// of it, and such copies share one game state.
net::ComputerClient::Answerer mirror(const std::string& name, const std::string& room) {
    return std::bind_front(&SGame::onAction, std::make_shared<SGame>(name, room));
}

}  // namespace

UDSSuo::UDSSuo(const std::string& name, const std::string& room)
    : ComputerClient(local_game(), mirror(name, room), kLocalTraces) {}

UDSSuo::~UDSSuo() {
    base::trace("Call destructor of UDSSuo from SUO");
}

TCPSuo::TCPSuo(const std::string& name, const std::string& room, std::uint16_t port)
    : ComputerClient(hosted_game(port), mirror(name, room), kTlsTraces) {}

}  // namespace mahjong
