// The TCP connections that this process's own clients have made: the table's and the computer
// players'. A server tells by them its own seats from a peer on the network, who can't open a
// connection with the same two ends while one of ours is open.
#pragma once

#include <cstdint>
#include <string>

namespace net {

struct Endpoint {
    std::string address;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

// A client's connection, as its own end sees it.
struct Ends {
    Endpoint local;
    Endpoint remote;

    bool operator==(const Ends&) const = default;
};

// Vouches for one connection from its construction to its destruction. Any thread.
class OwnConnection {
public:
    explicit OwnConnection(Ends client);
    ~OwnConnection();
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

private:
    Ends client_;
};

// For the server's end of a connection: its local end is the client's remote one. Any thread.
bool is_own_connection(const Ends& server);

}  // namespace net
