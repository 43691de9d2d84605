/*
 * Drives one connection to a server with blocking calls, over a local socket, plain TCP or TLS.
 * The functions that create a peer open one of the sockets, and reading and writing then pick the
 * stream that is in use. Errors of reading, writing and closing are stored rather than thrown, so
 * a lost connection shows as an empty read; connecting and shaking hands do throw.
 */
#include "net/peer.h"

#include <fmt/core.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <optional>

#include "net/own_connections.h"

namespace support {
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// One for all, so that hundreds of peers cost one descriptor each.
asio::io_context& shared_context() {
    // Made on first use and never run, which blocking calls don't need.
    static asio::io_context context;
    return context;
}

}  // namespace

// The TLS stream refers to the plain socket, so it is declared after it and destroyed before it.
// Living on the heap, both keep their addresses when a Peer is moved.
struct Peer::Sockets {
    asio::local::stream_protocol::socket local{shared_context()};
    tcp::socket plain{shared_context()};
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
    std::optional<net::OwnConnection> own;
    boost::system::error_code error;  // a test learns of it from an empty read

    std::size_t with_stream(auto operation) {
        // TLS goes first because its plain socket is open too. The streams have different types,
        // so the operation has to be a generic lambda.
        return tls ? operation(*tls) : local.is_open() ? operation(local) : operation(plain);
    }
};

Peer::Peer() : sockets_(std::make_unique<Sockets>()) {}
Peer::Peer(Peer&&) noexcept = default;
Peer::~Peer() = default;

Peer Peer::local() {
    Peer peer;
    // A relative path, so the socket is looked for in the current folder.
    peer.sockets_->local.connect("vanox");
    return peer;
}

Peer Peer::over_tcp(std::uint16_t port) {
    Peer peer;
    peer.sockets_->plain.connect({asio::ip::address_v4::loopback(), port});
    peer.sockets_->plain.set_option(tcp::no_delay(true));
    return peer;
}

Peer Peer::over_tls(std::uint16_t port) {
    return shake_hands(over_tcp(port));
}

Peer Peer::own_over_tls(std::uint16_t port) {
    Peer peer = over_tcp(port);
    const auto end = [](const tcp::endpoint& endpoint) {
        return net::Endpoint{endpoint.address().to_string(), endpoint.port()};
    };
    const tcp::socket& socket = peer.sockets_->plain;
    // Registered before the handshake, with both ends as seen from this side, and held until
    // close.
    peer.sockets_->own.emplace(
        net::Ends{end(socket.local_endpoint()), end(socket.remote_endpoint())});
    return shake_hands(std::move(peer));
}

Peer Peer::shake_hands(Peer peer) {
    // Checks no certificate, as verification is off by default. It may go at the end of the
    // function because the stream's SSL object holds on to what it needs.
    asio::ssl::context trusting_anybody(asio::ssl::context::tls);
    peer.sockets_->tls.emplace(peer.sockets_->plain, trusting_anybody);
    peer.sockets_->tls->handshake(asio::ssl::stream_base::client);
    return peer;
}

std::string Peer::read() {
    std::array<char, 4096> bytes;
    // Returns at most 4096 bytes, so a longer message comes in several reads. On an error the
    // count is zero and the string empty.
    return {bytes.data(), sockets_->with_stream([&](auto& stream) {
                return stream.read_some(asio::buffer(bytes), sockets_->error);
            })};
}

void Peer::write(std::string_view bytes) {
    sockets_->with_stream(
        [&](auto& stream) { return asio::write(stream, asio::buffer(bytes), sockets_->error); });
}

void Peer::say(std::string_view message) {
    write(std::string(message) + (sockets_->local.is_open() ? "\n" : ""));
}

void Peer::join(std::string_view name, std::string_view room) {
    read();
    // The name goes in as it is, so a caller with quotes, backslashes or controls in it has to
    // escape them first.
    say(fmt::format(R"({{"type":"join","name":"{}","room":"{}"}})", name, room));
}

void Peer::close() {
    sockets_->own.reset();
    sockets_->local.close(sockets_->error);
    sockets_->plain.close(sockets_->error);
}

void Peer::reset() {
    // Lingering for zero seconds makes the close discard unsent data and send a reset instead of
    // the usual end.
    sockets_->plain.set_option(tcp::socket::linger(true, 0), sockets_->error);
    close();
}

}  // namespace support
