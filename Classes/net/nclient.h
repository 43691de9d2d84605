// How the table takes part in a game, whatever the transport: it takes the server's messages from
// a queue and sends one answer for each. Everything here is for the engine thread.
#pragma once

#include <functional>
#include <string>

namespace mahjong {
struct Action;
}

namespace net {

// What to tell the player in a message box. The texts are keys of the catalogue.
struct LostConnection {
    std::string text;
    std::string title;
};

class NClient {
public:
    using LostHandler = std::function<void(const LostConnection&)>;

    virtual ~NClient() = default;

    // The handler runs on the engine thread, once and with the client stopped, after a failed
    // connect, handshake, read or write, or a message that can't be read. It never runs after
    // stop(), and it may destroy the client.
    virtual void onConnectionLost(LostHandler handler) = 0;

    // Returns at once; the first message is the server's "hello". Throws a std::runtime_error when
    // `where` can't be resolved.
    virtual void connect(const std::string& where) = 0;
    // Ends the I/O thread and closes the connection. Harmless when there is none.
    virtual void stop() = 0;

    // The answer's JSON, without a line end. The next message is read only after it.
    virtual void sendResponse(std::string text) = 0;
    virtual int queueSize() const = 0;
    // Takes the oldest message. Only when queueSize() is above 0. A message that is not JSON is
    // taken all the same, and throws std::runtime_error with the parser's reason.
    virtual void dequeue(mahjong::Action& out) = 0;
};

}  // namespace net
