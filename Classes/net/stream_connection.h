// What the two transports share: a connection over an Asio stream, and the listening socket.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/asio/write.hpp>

#include "net/io_thread.h"
#include "net/transport.h"

namespace net {

// Every completion holds the connection, so its buffers last as long as the operation.
template <typename Stream>
class StreamConnection : public Connection,
                         public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    template <typename... Args>
    explicit StreamConnection(Args&&... args) : stream_(std::forward<Args>(args)...) {}

    auto& socket() { return stream_.lowest_layer(); }

    void write(std::string message, Done done) override {
        outgoing_ = std::move(message);
        boost::asio::async_write(stream_, boost::asio::buffer(outgoing_), completion(done));
    }

    void close() override {
        boost::system::error_code ignored;
        socket().close(ignored);
    }

    // An Asio handler of any signature that passes its error on.
    auto completion(Done& done) {
        return [self = this->shared_from_this(), done = std::move(done)](
                   const boost::system::error_code& error, auto&&...) { done(error); };
    }

protected:
    Stream stream_;

private:
    std::string outgoing_;
};

template <typename Protocol>
class StreamListener : public Listener {
protected:
    static constexpr int kBacklog = 128;

    // Address reuse is on, so a new game can have the port of the last one at once.
    StreamListener(IoThread& io, const typename Protocol::endpoint& endpoint)
        : io_(io), acceptor_(io.context(), endpoint, true) {
        acceptor_.listen(kBacklog);
    }

    template <typename Stream>
    void accept_into(std::shared_ptr<StreamConnection<Stream>> connection, Accepted accepted) {
        auto& socket = connection->socket();
        acceptor_.async_accept(socket, [connection, accepted = std::move(accepted)](auto error) {
            accepted(error, connection);
        });
    }

    IoThread& io_;
    typename Protocol::acceptor acceptor_;
};

}  // namespace net
