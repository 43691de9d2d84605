#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>

#include "base/catalogue.h"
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

    // Only this device's programs reach the socket, and the local game seats nobody else.
    bool is_own() override { return true; }

private:
    std::string incoming_;
};

// Another copy of the program would take the socket file over, and with it this copy's players.
// The system drops the lock of a process that is killed. Where it has no locks, we go without.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(descriptor_);
        throw std::runtime_error("Another copy of Vantorel is playing a local game");
    }
    FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~FolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

private:
    int descriptor_;
};

class LocalListener final : public StreamListener<Local> {
public:
    LocalListener(IoThread& io, const std::filesystem::path& path, FolderLock lock)
        : StreamListener(io, endpoint_at(path)), path_(path), lock_(std::move(lock)) {}

    void accept(Accepted accepted) override {
        accept_into<Local::socket>(std::make_shared<LocalConnection>(io_.context()),
                                   std::move(accepted));
    }

    std::string_view address_kind() const override { return "path"; }
    std::string address() const override { return path_; }

private:
    std::string path_;
    FolderLock lock_;
};

std::runtime_error cannot_create(const std::filesystem::path& path, const std::string& reason) {
    return std::runtime_error(fmt::format("{}\n{}\n({})",
                                          base::tr("A local game needs to create this file:"),
                                          path.string(), reason));
}

}  // namespace

std::unique_ptr<Listener> listen_locally(IoThread& io, const std::filesystem::path& path) {
    FolderLock lock(std::filesystem::absolute(path).parent_path());
    // The socket file of an earlier game would block the bind.
    std::error_code refused;
    std::filesystem::remove(path, refused);
    if (refused) throw cannot_create(path, refused.message());
    try {
        return std::make_unique<LocalListener>(io, path, std::move(lock));
    } catch (const boost::system::system_error& error) {
        throw cannot_create(path, error.code().message());
    }
}

Dialer local_dialer(const std::filesystem::path& path) {
    return [endpoint = endpoint_at(path)](IoThread& io, Connection::Done connected) {
        auto connection = std::make_shared<LocalConnection>(io.context());
        connection->socket().async_connect(endpoint, connection->completion(connected));
        return connection;
    };
}

}  // namespace net
