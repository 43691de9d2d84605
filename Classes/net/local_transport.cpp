#include <sys/un.h>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>

#include "net/stream_connection.h"

namespace net {
namespace {

namespace asio = boost::asio;
using Local = asio::local::stream_protocol;

// A socket's address has room for about a hundred bytes. A deep writable folder still fits as a
// relative path, because it is the working directory.
Local::endpoint endpoint_at(const std::filesystem::path& path) {
    const bool fits = path.native().size() < sizeof(sockaddr_un::sun_path);
    return {(fits ? path : std::filesystem::proximate(path)).string()};
}

class LocalConnection final : public StreamConnection<Local::socket> {
public:
    using StreamConnection::StreamConnection;

    void handshake(Done done) override { done({}); }

    void read(Received received) override {
        Done done = [this, received = std::move(received)](std::error_code error) {
            received(error, std::exchange(incoming_, {}));
        };
        asio::async_read_until(stream_, asio::dynamic_buffer(incoming_), '\n', completion(done));
    }

    void write(std::string message, Done done) override {
        StreamConnection::write(std::move(message) + '\n', std::move(done));
    }

private:
    std::string incoming_;
};

class LocalListener final : public StreamListener<Local> {
public:
    LocalListener(IoThread& io, const std::filesystem::path& path)
        : StreamListener(io, endpoint_at(path)), path_(path) {}

    void accept(Accepted accepted) override {
        accept_into<Local::socket>(std::make_shared<LocalConnection>(io_.context()),
                                   std::move(accepted));
    }

    std::string_view address_kind() const override { return "path"; }
    std::string address() const override { return path_; }

private:
    std::string path_;
};

}  // namespace

std::unique_ptr<Listener> listen_locally(IoThread& io, const std::filesystem::path& path) {
    // The socket file of an earlier game would block the bind.
    std::error_code absent;
    std::filesystem::remove(path, absent);
    return std::make_unique<LocalListener>(io, path);
}

Dialer local_dialer(const std::filesystem::path& path) {
    return [endpoint = endpoint_at(path)](IoThread& io, Connection::Done connected) {
        const auto connection = std::make_shared<LocalConnection>(io.context());
        connection->socket().async_connect(endpoint, connection->completion(connected));
        return connection;
    };
}

}  // namespace net
