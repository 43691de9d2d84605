/*
 * Alternates reads and writes on one I/O thread. Connecting leads to the handshake and then to the
 * first read; a message goes to the handler, and a queued answer is written before the next read.
 * Answers from other threads are posted to the I/O thread, so state_ and answers_ need no lock.
 * Errors of all these steps end in fail().
 */
#include "net/conversation.h"

#include <utility>

#include "base/current_error.h"
#include "base/trace.h"
#include "net/one_line.h"
#include "net/wire.h"

namespace net {
namespace {

void trace_step(std::string_view line) {
    if (!line.empty()) base::trace("{}", line);
}

}  // namespace

Conversation::Conversation(Dialer dialer, const ClientTraces& traces, Handlers handlers)
    : dialer_(std::move(dialer)), traces_(traces), handlers_(std::move(handlers)) {
    connection_ = dialer_(io_, [this](std::error_code error) { handle_connect(error); });
    io_.post_after(kConnectTimeout, [this] {
        // The state stays Connecting until the first message arrives, so the limit covers the
        // handshake and that message too.
        if (state_ == State::Connecting) fail(std::make_error_code(std::errc::timed_out));
    });
    // Started last, so that the I/O thread runs no handler before connection_ is set.
    io_.start();
}

Conversation::~Conversation() {
    trace_step(traces_.stopping);
    // The handlers use this object, so the thread has to end before the connection and the members
    // go.
    io_.stop();
    trace_step(traces_.stopped);
    connection_->close();
}

void Conversation::answer(std::string text) {
    io_.post([this, text = std::move(text)]() mutable {
        answers_.push_back(std::move(text));
        write_next_answer();
    });
}

void Conversation::handle_connect(std::error_code error) {
    trace_step(traces_.connected);
    if (error) {
        base::trace("Connect failed: {}", error.message());
        return fail(error);
    }
    connection_->handshake([this](std::error_code result) { handle_handshake(result); });
}

void Conversation::handle_handshake(std::error_code error) {
    trace_step(traces_.shaken_hands);
    if (error) {
        base::trace("Handshake failed: {}", error.message());
        return fail(error);
    }
    read();
}

void Conversation::read() {
    connection_->read(
        [this](std::error_code error, const std::string& text) { handle_read(error, text); });
}

void Conversation::handle_read(std::error_code error, const std::string& text) {
    trace_step(traces_.read);
    // After a failure a late read ends here, because fail() then does nothing.
    if (error || state_ == State::Failed) return fail(error);

    trace_step(traces_.received);
    base::trace("{}", base::escaped(text));
    state_ = State::AwaitingAnswer;
    try {
        handlers_.message(*this, text);
    } catch (...) {
        const std::string error = base::current_error();
        base::trace("Exception in thread: {}", base::escaped(error));
        base::warn("Left the game at a message that can't be handled: {}", one_line(error));
        return fail(std::make_error_code(std::errc::bad_message));
    }
    // Picks up an answer that was queued before this message came.
    write_next_answer();
}

// An answer that comes early waits its turn, so the stream never has two operations at once.
void Conversation::write_next_answer() {
    if (state_ != State::AwaitingAnswer || answers_.empty()) return;
    // Set before the write, so an answer that arrives meanwhile only joins the queue.
    state_ = State::Exchanging;
    trace_step(traces_.writing);
    connection_->write(std::move(answers_.front()),
                       [this](std::error_code error) { handle_write(error); });
    answers_.pop_front();
}

void Conversation::handle_write(std::error_code error) {
    trace_step(traces_.written);
    if (error) {
        base::trace("Write failed: {}", error.message());
        return fail(error);
    }
    read();
}

void Conversation::fail(std::error_code error) {
    // Closing the connection can make pending operations end with errors of their own, so only the
    // first failure is reported.
    if (std::exchange(state_, State::Failed) == State::Failed) return;
    connection_->close();
    if (handlers_.failure) handlers_.failure(error);
}

}  // namespace net
