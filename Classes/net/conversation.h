// A client's side of a game on an I/O thread of its own: connect, handshake, and then one message
// read for every answer written. The table's clients and the computer players' share it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "net/io_thread.h"
#include "net/transport.h"

namespace net {

// The line that a kind of client traces at each step; an empty one is left out.
struct ClientTraces {
    std::string_view connected{};
    std::string_view shaken_hands{};
    std::string_view read{};
    std::string_view received{};  // before the text of a message
    std::string_view writing{};
    std::string_view written{};
    std::string_view stopping{};
    std::string_view stopped{};
};

class Conversation {
public:
    // Both run on the I/O thread. An exception from `message` is a failure like any other.
    struct Handlers {
        std::function<void(Conversation&, const std::string& text)> message;
        std::function<void(std::error_code)> failure;  // once, with the connection closed
    };

    Conversation(Dialer dialer, const ClientTraces& traces, Handlers handlers);
    // Joins the thread and closes the connection.
    ~Conversation();

    // From any thread. The next message is read when the answer has been written.
    void answer(std::string text);

private:
    enum class State { Connecting, Exchanging, AwaitingAnswer, Failed };

    void handle_connect(std::error_code error);
    void handle_handshake(std::error_code error);
    void handle_read(std::error_code error, const std::string& text);
    void handle_write(std::error_code error);
    void read();
    void write_next_answer();
    void fail(std::error_code error);

    Dialer dialer_;  // owns the TLS context, so it goes last
    ClientTraces traces_;
    Handlers handlers_;
    IoThread io_;
    std::shared_ptr<Connection> connection_;
    State state_ = State::Connecting;
    std::deque<std::string> answers_;
};

}  // namespace net
