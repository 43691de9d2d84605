// A blocking client that shares no code with the real ones, so it sees and sends the bare bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace support {

class Peer {
public:
    static Peer local();
    // From another device, as far as the server can tell.
    static Peer over_tls(std::uint16_t port);
    // Vouched for as one of this process's own clients, as the host's table is.
    static Peer own_over_tls(std::uint16_t port);
    // Connected to the TLS port, without a handshake.
    static Peer over_tcp(std::uint16_t port);

    Peer(Peer&&) noexcept;
    ~Peer();

    // The bytes of one read; empty once the server has closed the connection.
    std::string read();
    void write(std::string_view bytes);
    // One message, with the transport's line end.
    void say(std::string_view message);
    // Reads the greeting and answers it.
    void join(std::string_view name, std::string_view room = "default");

    void close();
    // Closes with a TCP reset.
    void reset();

private:
    struct Sockets;
    Peer();
    static Peer shake_hands(Peer peer);

    std::unique_ptr<Sockets> sockets_;
};

}  // namespace support
