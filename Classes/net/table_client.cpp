/*
 * Runs the table's side of a connection. open() starts a Conversation from a dialer; its messages
 * are parsed as they arrive and pushed into the ring, from which the table takes them with
 * queueSize() and dequeue(). A failure is posted through the engine link to lose_connection(),
 * which stops the client and then calls the lost handler. Both sides share stopping_, which frees
 * a producer that waits on a full ring.
 */
#include "net/table_client.h"

#include <netdb.h>
#include <unistd.h>

#include <array>
#include <boost/lockfree/spsc_queue.hpp>
#include <cassert>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/trace.h"
#include "core/action.h"

namespace net {
namespace {

constexpr ClientTraces kLocalTraces{.read = "handling read",
                                    .received = "Log in UDSClient::handle_read",
                                    .written = "handling write",
                                    .stopping = "udsclient thread != 0",
                                    .stopped = "udsclient io service thread join"};

constexpr ClientTraces kTlsTraces{.connected = "handling connect",
                                  .shaken_hands = "handling handshake",
                                  .read = "handling read",
                                  .written = "handling write",
                                  .stopped = "tcpclient io service thread join"};

// A diagnostic only: many a device can't resolve its own name.
void trace_own_addresses() {
    std::array<char, NI_MAXHOST> text{};
    addrinfo hints{};
    // With no socket type given, each address would be listed once for every type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // One byte is held back, so even a name that is cut off stays terminated.
    if (gethostname(text.data(), text.size() - 1) != 0) return;
    if (getaddrinfo(text.data(), nullptr, &hints, &found) != 0) return;

    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0,
                        NI_NUMERICHOST) == 0) {
            base::trace("{}", text.data());
        }
    }
}

}  // namespace

// A message as the I/O thread read it, with the reason why it is no JSON, if it is not.
struct Received {
    mahjong::Action action;
    std::string syntax_error;
};

// Defined here so that the header needs no Boost. One thread may push and one may pop, no more.
class TableClient::Ring : public boost::lockfree::spsc_queue<Received> {
public:
    Ring() : spsc_queue(kRingCapacity) {}
};

TableClient::TableClient(std::string_view name, const ClientTraces& traces)
    : name_(name), traces_(traces), ring_(std::make_unique<Ring>()) {}

TableClient::~TableClient() {
    base::trace("call {} destructor", name_);
    if (!conversation_) return;
    TableClient::stop();
    base::trace("io service thread join in destructor");
}

void TableClient::open(Dialer dialer) {
    stop();
    stopping_ = false;
    // The handlers hold a bare `this`, so the conversation must not outlive the client. Handling a
    // failure destroys the conversation that reports it, so that work is posted and not done
    // inside the conversation's own call.
    Conversation::Handlers handlers{
        .message = [this](Conversation&, const std::string& text) { enqueue(text); },
        .failure = [this](auto error) { engine_.post([this, error] { lose_connection(error); }); }};
    conversation_ = std::make_unique<Conversation>(std::move(dialer), traces_, std::move(handlers));
}

void TableClient::stop() {
    // Set before the conversation goes: a producer spinning in enqueue() on a full ring would
    // otherwise have no way out once the table takes nothing more.
    stopping_ = true;
    conversation_.reset();
    engine_.cut();
}

void TableClient::sendResponse(std::string text) {
    if (conversation_) conversation_->answer(std::move(text));
}

int TableClient::queueSize() const {
    return static_cast<int>(ring_->read_available());
}

void TableClient::dequeue(mahjong::Action& out) {
    Received received;
    // Call this only when queueSize() is above zero. The pop stands outside the assert, because a
    // build with NDEBUG drops the whole assert expression.
    [[maybe_unused]] const bool taken = ring_->pop(received);
    assert(taken);
    // Only here can the table learn why the event it takes is empty.
    if (!received.syntax_error.empty()) throw std::runtime_error(received.syntax_error);
    out = std::move(received.action);
}

void TableClient::enqueue(const std::string& text) {
    Received received;
    received.action = mahjong::Action::client_from_json(text, received.syntax_error);
    // A full ring holds the reader back, and only a stop drops the message. push() copies, so a
    // failed try leaves it intact for the next one.
    while (!ring_->push(received)) {
        if (stopping_) return;
        std::this_thread::yield();
    }
    base::trace("{} put action to queue!", name_);
}

void TableClient::lose_connection(std::error_code error) {
    base::trace("Error in  {}::handle_read\n{}\n{}", name_, error.value(), error.category().name());
    // Stopped before the handler is called, so the handler may connect again at once without this
    // stop() ending the new conversation.
    stop();
    // A copy, because the handler may destroy this client.
    if (const LostHandler handler = on_lost_) handler(describe(error));
}

UDSClient::UDSClient() : TableClient("UDSClient", kLocalTraces) {}

void UDSClient::connect(const std::string& name) {
    open(local_dialer(base::writableFolder() / name));
}

void UDSClient::sendResponse(std::string text) {
    base::trace("Log in UDSClient::sendResponse\n{}", text);
    TableClient::sendResponse(std::move(text));
}

LostConnection UDSClient::describe(std::error_code) const {
    return {"the game has been aborted on UDSClient", "Error"};
}

TCPClient::TCPClient(std::uint16_t port)
    : TableClient("TCPClient", kTlsTraces),
      port_(port),
      trust_(setContext(trusted_authorities())) {}

void TCPClient::connect(const std::string& host) {
    // The host is resolved in here, on the calling thread. A name that can't be resolved throws
    // before open() has stopped the present conversation.
    Dialer dialer = tls_dialer(trust_, host, port_);
    if (base::tracing()) trace_own_addresses();
    open(std::move(dialer));
}

LostConnection TCPClient::describe(std::error_code error) const {
    return {is_untrusted_certificate(error)
                ? "This device does not trust the host's certificate. See the README."
                : "the game has been aborted on TCPClient",
            error.message()};
}

}  // namespace net
