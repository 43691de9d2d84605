// The game thread's way to one seat's connection, whose operations the I/O thread completes.
// Every wait here ends at once when the server stops.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <system_error>

#include "net/io_thread.h"
#include "net/transport.h"

namespace mahjong {

class ServerStopped : public std::runtime_error {
public:
    ServerStopped() : std::runtime_error("The server has been stopped") {}
};

class SeatLink {
public:
    enum class Expect { Answer, Nothing };
    enum class Outcome { Done, WriteFailed, ReadFailed, TimedOut, Stopped };

    struct Reply {
        Outcome outcome;
        std::error_code error{};
        std::string text{};
    };

    SeatLink(net::IoThread& io, std::shared_ptr<net::Connection> connection, std::stop_token stop);

    // Starts the write and, behind it, the read of the answer. One exchange at a time, and none
    // after one that has timed out.
    void send(std::string message, Expect expect);
    // The limit covers the write too: a peer that never reads can't hold the game up either.
    Reply await(std::optional<std::chrono::seconds> limit);

    void pause(std::chrono::milliseconds duration);
    void close();

private:
    struct Mailbox;

    net::IoThread& io_;
    std::shared_ptr<net::Connection> connection_;
    std::stop_token stop_;
    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace mahjong
