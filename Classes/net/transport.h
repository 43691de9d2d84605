// The two ways that messages travel: lines over a Unix socket, and single reads over TLS.
// Servers, seats and clients are written once against these interfaces.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "net/tls_keys.h"

namespace net {

class IoThread;

// One operation at a time. Its completion runs on the I/O thread, and while one is in progress no
// other thread may touch the connection.
class Connection {
public:
    using Done = std::function<void(std::error_code)>;
    using Received = std::function<void(std::error_code, std::string message)>;

    virtual ~Connection() = default;

    // The local socket has nothing to negotiate, and completes at once.
    virtual void handshake(Done done) = 0;
    // On the local socket the message is all that has arrived once a line end is among it.
    virtual void read(Received received) = 0;
    // Adds the line end where the transport has one.
    virtual void write(std::string message, Done done) = 0;
    // Abrupt: there is no TLS shutdown. An operation in progress completes with an error.
    virtual void close() = 0;

    // Whether one of this process's own clients made it: the host's table or a computer player.
    // A server asks, on its I/O thread, once the client has spoken.
    virtual bool is_own() = 0;
};

// Listens from its construction to its destruction.
class Listener {
public:
    using Accepted = std::function<void(std::error_code, std::shared_ptr<Connection>)>;

    virtual ~Listener() = default;

    virtual void accept(Accepted accepted) = 0;
    // "port" or "path", and that as text.
    virtual std::string_view address_kind() const = 0;
    virtual std::string address() const = 0;
};

// Makes a client's connection and starts connecting it.
using Dialer = std::function<std::shared_ptr<Connection>(IoThread&, Connection::Done connected)>;

// All of these throw a std::runtime_error that names the step that failed.

std::unique_ptr<Listener> listen_locally(IoThread& io, const std::filesystem::path& path);
Dialer local_dialer(const std::filesystem::path& path);

std::unique_ptr<Listener> listen_over_tls(IoThread& io, std::uint16_t port, const TlsKeys& keys);

// A client's TLS context. It accepts any server that one of the given authorities has signed:
// hosts are reached by their address, so no name is compared.
class TlsTrust;
std::shared_ptr<TlsTrust> setContext(const std::string& authorities);
// Resolves the host before it returns.
Dialer tls_dialer(std::shared_ptr<TlsTrust> trust, const std::string& host, std::uint16_t port);

bool is_untrusted_certificate(std::error_code error);

}  // namespace net
