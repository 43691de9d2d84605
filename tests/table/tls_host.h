// A host that the test plays over real TLS, with the package's keys: it takes one table client
// and sends it each message once the answer to the one before has come.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/action.h"
#include "net/io_thread.h"
#include "net/transport.h"

namespace support {

class TlsHost {
public:
    TlsHost();
    ~TlsHost();

    std::uint16_t port() const { return port_; }
    // Waits its turn. "end_game" and "error" are answered by nobody.
    void send(const mahjong::Action& message);
    // Any text at all, as one message.
    void sendText(std::string text, bool answered);
    // Whether every message has been written and answered.
    bool idle() const { return unanswered_.load() == 0; }

private:
    struct Message {
        std::string text;
        bool answered;
    };

    // These run on the I/O thread.
    void sendNext();
    void finish();

    net::IoThread io_;
    std::unique_ptr<net::Listener> listener_;
    std::uint16_t port_;
    std::shared_ptr<net::Connection> guest_;
    std::deque<Message> waiting_;
    bool busy_ = false;
    std::atomic<int> unanswered_ = 0;
};

}  // namespace support
