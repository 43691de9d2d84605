/*
 * Plays a TLS server that sends one message at a time and waits for its answer before the next.
 * The queue, the guest and the busy flag belong to the I/O thread, to which sendText posts its
 * work, while the atomic count lets the test's thread ask for idleness. Messages sent before the
 * handshake is done wait in the queue.
 */
#include "table/tls_host.h"

namespace support {

// Port 0 lets the system choose, so listener_ must be declared before port_, which is read from
// it.
TlsHost::TlsHost()
    : listener_(net::listen_over_tls(io_, 0, net::TlsKeys::from_package())),
      port_(static_cast<std::uint16_t>(std::stoi(listener_->address()))) {
    listener_->accept([this](std::error_code error, std::shared_ptr<net::Connection> guest) {
        if (error) return;
        guest->handshake([this, guest](std::error_code failed) {
            if (failed) return;
            guest_ = guest;
            sendNext();
        });
    });
    io_.start();
}

TlsHost::~TlsHost() {
    io_.stop();
}

void TlsHost::send(const mahjong::Action& message) {
    sendText(message.to_json(), !message.is("end_game") && !message.is("error"));
}

void TlsHost::sendText(std::string text, bool answered) {
    // Counted before posting, so idle() is false as soon as this returns.
    ++unanswered_;
    io_.post([this, text = std::move(text), answered] {
        waiting_.push_back({text, answered});
        sendNext();
    });
}

void TlsHost::sendNext() {
    if (!guest_ || busy_ || waiting_.empty()) return;
    busy_ = true;
    const Message message = waiting_.front();
    waiting_.pop_front();
    guest_->write(message.text, [this, answered = message.answered](std::error_code error) {
        // After a failure busy_ stays set: nothing more is sent and idle() stays false.
        if (error) return;
        if (!answered) return finish();
        guest_->read([this](std::error_code failed, const std::string&) {
            if (!failed) finish();
        });
    });
}

void TlsHost::finish() {
    busy_ = false;
    --unanswered_;
    sendNext();
}

}  // namespace support
