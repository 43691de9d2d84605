// Seats a computer player at a server of this device. The player decides on the client's own I/O
// thread; the client itself belongs to the engine thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/action.h"
#include "net/conversation.h"
#include "net/engine_link.h"
#include "net/wire.h"

namespace net {

class ComputerClient {
public:
    // Gets "hello" and the events of a game. When it throws, the client leaves the table.
    using Answerer = std::function<mahjong::Action(const mahjong::Action&)>;

    ComputerClient(Dialer dialer, Answerer answerer, const ClientTraces& traces = {});
    virtual ~ComputerClient();

    // Returns at once. A client that fails stays idle: it never connects again by itself.
    void connect();
    // Ends the I/O thread and closes the connection. The client does so itself after "end_game".
    void stop();

    // The two servers that a computer player can join.
    static Dialer local_game();
    static Dialer hosted_game(std::uint16_t port = kGamePort);

private:
    void handle_message(Conversation& conversation, const std::string& text);

    Dialer dialer_;
    Answerer answerer_;
    ClientTraces traces_;
    EngineLink engine_;
    std::unique_ptr<Conversation> conversation_;
};

}  // namespace net
