/*
 * Carries the network game over TLS on TCP, for the host and for the client. listen_over_tls()
 * opens the port and accepts connections that share one context; tls_dialer() resolves the host
 * and returns a function that starts a connection at each call. A connection must be accepted or
 * connected first, then shaken hands on, and only then read and written. A client checks the
 * host's certificate against the authorities in its TlsTrust, and vouches for its own connections
 * so that is_own() can tell them apart.
 */
#include <netinet/tcp.h>

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <optional>
#include <vector>

#include "base/trace.h"
#include "net/own_connections.h"
#include "net/stream_connection.h"
#include "net/wire.h"

namespace net {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using asio::ip::tcp;

class TlsTrust : public ssl::context {
public:
    using context::context;
};

namespace {

using TlsStream = ssl::stream<tcp::socket>;

// A client waits for the other players without a limit, so only the system's probes can tell it
// that the host has dropped off the network. Left alone, they would begin after two hours.
void watch_for_a_dead_host(int socket) {
    const auto set = [socket](int option, int value) {
        setsockopt(socket, IPPROTO_TCP, option, &value, sizeof value);
    };
    set(TCP_KEEPIDLE, kProbeInterval.count());
    set(TCP_KEEPINTVL, kProbeInterval.count());
    set(TCP_USER_TIMEOUT, std::chrono::milliseconds(kDeadHostTimeout).count());
}

class TlsConnection final : public StreamConnection<TlsStream> {
public:
    TlsConnection(IoThread& io, ssl::context& context, TlsStream::handshake_type role)
        : StreamConnection(io.context(), context), role_(role) {}

    void handshake(Done done) override {
        // A socket that refuses these is dead already, and the handshake will say so.
        boost::system::error_code ignored;
        socket().set_option(tcp::socket::keep_alive(true), ignored);
        // Without this, a small message could be held back until the peer has acknowledged the one
        // before.
        socket().set_option(tcp::no_delay(true), ignored);
        if (role_ == TlsStream::client) watch_for_a_dead_host(socket().native_handle());
        stream_.async_handshake(role_, completion(done));
    }

    void read(Received received) override {
        // Passes on what a single read yields, without looking for the end of a message. Every
        // read fills the same buffer, so only one may be under way at a time.
        stream_.async_read_some(asio::buffer(data_),
                                [this, self = shared_from_this(), received = std::move(received)](
                                    const boost::system::error_code& error, std::size_t size) {
                                    received(error, {data_.data(), size});
                                });
    }

    // The voucher goes first, so that no moment passes in which it names a closed connection.
    void close() override {
        own_.reset();
        StreamConnection::close();
    }

    // A client goes by its voucher, which close() withdraws; the host's side looks up its own two
    // ends. A connection whose ends can't be read does not count as own.
    bool is_own() override {
        if (role_ == TlsStream::client) return own_.has_value();
        const std::optional<Ends> server = ends();
        return server && is_own_connection(*server);
    }

    // For a client, once it has connected.
    void vouch_for() {
        if (const std::optional<Ends> client = ends()) own_.emplace(*client);
    }

private:
    // The two sides see the ends swapped: when a client at port 50000 joins port 7000, its local
    // port is 50000, and the host's side has 50000 as the remote one.
    std::optional<Ends> ends() {
        boost::system::error_code unbound, gone;
        const tcp::endpoint local = socket().local_endpoint(unbound);
        const tcp::endpoint remote = socket().remote_endpoint(gone);
        if (unbound || gone) return std::nullopt;
        return Ends{.local = {local.address().to_string(), local.port()},
                    .remote = {remote.address().to_string(), remote.port()}};
    }

    TlsStream::handshake_type role_;
    std::array<char, kMaxTlsMessage> data_{};
    std::optional<OwnConnection> own_;
};

// The key has no pass phrase. Without this OpenSSL would ask for one on the terminal.
std::string get_password(std::size_t, ssl::context::password_purpose) {
    return {};
}

class TlsListener final : public StreamListener<tcp> {
public:
    // The base opens the port before the context is filled, so a port in use is reported ahead of
    // any fault in the keys.
    TlsListener(IoThread& io, std::uint16_t port, const TlsKeys& keys)
        : StreamListener(io, {tcp::v4(), port}) {
        context_.set_options(ssl::context::default_workarounds);
        // Must come before use_private_key(), which is the call that may ask for the pass phrase.
        context_.set_password_callback(get_password);
        context_.use_certificate_chain(asio::buffer(keys.certificate_chain));
        context_.use_private_key(asio::buffer(keys.private_key), ssl::context::pem);
        context_.use_tmp_dh(asio::buffer(keys.dh_parameters));
    }

    void accept(Accepted accepted) override {
        accept_into<TlsStream>(std::make_shared<TlsConnection>(io_, context_, TlsStream::server),
                               std::move(accepted));
    }

    std::string_view address_kind() const override { return "port"; }
    std::string address() const override {
        // Read back from the socket: for port 0 the system picks a free port, and this gives its
        // number.
        return std::to_string(acceptor_.local_endpoint().port());
    }

private:
    ssl::context context_{ssl::context::tls};
};

bool verify_certificate(bool passed, ssl::verify_context& context) {
    if (const X509* certificate = X509_STORE_CTX_get_current_cert(context.native_handle())) {
        std::array<char, 256> subject{};
        X509_NAME_oneline(X509_get_subject_name(certificate), subject.data(), subject.size());
        base::trace("Verifying {}", subject.data());
    }
    // The callback only traces; the verdict that OpenSSL has reached is handed back unchanged.
    return passed;
}

std::vector<tcp::endpoint> resolve(const std::string& host, std::uint16_t port) {
    // An address is taken as it is: the resolver would refuse even the loopback address on a
    // device that has no other IPv4 address.
    boost::system::error_code not_an_address;
    const auto address = asio::ip::make_address(host, not_an_address);
    if (!not_an_address) return {{address, port}};

    // A context of its own is enough, because this lookup is synchronous and blocks the caller. A
    // failure throws.
    asio::io_context context;
    const auto found = tcp::resolver(context).resolve(host, std::to_string(port),
                                                      tcp::resolver::address_configured);
    return {found.begin(), found.end()};
}

}  // namespace

std::unique_ptr<Listener> listen_over_tls(IoThread& io, std::uint16_t port, const TlsKeys& keys) {
    try {
        return std::make_unique<TlsListener>(io, port, keys);
    } catch (const boost::system::system_error& error) {
        // A bad certificate or key throws the same type, so the code decides which error gets the
        // friendlier text.
        if (error.code() != asio::error::address_in_use) throw;
        throw std::runtime_error(
            "The network port is in use. Is another copy of Vantorel hosting?");
    }
}

std::shared_ptr<TlsTrust> setContext(const std::string& authorities) {
    auto trust = std::make_shared<TlsTrust>(ssl::context::tls);
    trust->add_certificate_authority(asio::buffer(authorities));
    // By default a client would finish the handshake whatever certificate the host shows.
    trust->set_verify_mode(ssl::verify_peer);
    trust->set_verify_callback(verify_certificate);
    return trust;
}

Dialer tls_dialer(std::shared_ptr<TlsTrust> trust, const std::string& host, std::uint16_t port) {
    // The lookup runs now, in the caller, and not when the dialer is called. Each call then tries
    // the same endpoints in turn until one connects.
    return [trust = std::move(trust), endpoints = resolve(host, port)](IoThread& io,
                                                                       Connection::Done connected) {
        auto connection = std::make_shared<TlsConnection>(io, *trust, TlsStream::client);
        // The voucher is in place before the caller hears of the connection and can start the
        // handshake, so the host's side finds it once its own handshake is done. The bare pointer
        // holds because completion() keeps the connection alive as long as this handler.
        Connection::Done vouched = [connection = connection.get(),
                                    connected = std::move(connected)](std::error_code error) {
            if (!error) connection->vouch_for();
            connected(error);
        };
        asio::async_connect(connection->socket(), endpoints, connection->completion(vouched));
        return connection;
    };
}

bool is_untrusted_certificate(std::error_code error) {
    // The category is compared first, since the same number means something else in another one.
    // The value also packs in more than the reason, which ERR_GET_REASON takes out.
    return error.category() ==
               static_cast<const std::error_category&>(asio::error::get_ssl_category()) &&
           ERR_GET_REASON(error.value()) == SSL_R_CERTIFICATE_VERIFY_FAILED;
}

}  // namespace net
