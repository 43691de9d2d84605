/*
 * Binds one Siskin to a network client as the function that answers its messages; that function
 * owns the player, whose picture of the table lasts as long as it does.
 */
#include "siskin/client/tcp_siskin.h"

#include "siskin/siskin.h"

namespace mahjong {
namespace {

constexpr net::ClientTraces kTraces{.writing = "tcpsiskin before call boost::asio::async_write",
                                    .stopping = "tcpsiskin thread != 0",
                                    .stopped = "tcpsiskin io service thread join"};

}  // namespace

TCPSiskin::TCPSiskin(const std::string& name, const std::string& room, std::uint16_t port)
    : SiskinClient(hosted_game(port),
                   std::bind_front(&Siskin::respond, std::make_shared<Siskin>(name, room)),
                   kTraces) {}

}  // namespace mahjong
