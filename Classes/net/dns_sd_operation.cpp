/*
 * Runs a body on its own thread, where run() sends requests and then polls their sockets until a
 * handler sets stopNow_, the deadline passes, something fails or the destructor wakes it. Replies
 * are handled inside DNSServiceProcessResult on that same thread, with the address of the state as
 * their context. A run frees its references on return, which ends its requests.
 */
#include "net/dns_sd_operation.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>

#include "base/trace.h"

namespace net {
namespace {

// The longest single wait of the event loop.
constexpr std::chrono::microseconds timeOut_{500'000};

// Silences the library's banner. Before main(), because setenv is unsafe once threads run.
[[maybe_unused]] const int quiet_library = setenv("AVAHI_COMPAT_NOWARN", "1", 0);

// A request opens a connection to the system's bus, whose library sets its locks up on first use.
std::mutex request_mutex;

int milliseconds_to_wait(DnsSdOperation::Clock::time_point deadline) {
    using namespace std::chrono;
    const auto left = std::clamp<nanoseconds>(deadline - steady_clock::now(), 0ns, timeOut_);
    // Rounds up, because 0.3 ms cut to 0 would make poll() return at once and the loop spin until
    // the deadline.
    return static_cast<int>(ceil<milliseconds>(left).count());
}

}  // namespace

class DnsSdOperation::Reference
    : public std::unique_ptr<std::remove_pointer_t<DNSServiceRef>, void (*)(DNSServiceRef)> {
public:
    explicit Reference(DNSServiceRef reference) : unique_ptr(reference, DNSServiceRefDeallocate) {}
};

DnsSdOperation::DnsSdOperation(std::function<void(DnsSdOperation&)> body)
    : wake_up_(eventfd(0, EFD_CLOEXEC)) {
    if (wake_up_ < 0) {
        // Without a thread the operation stays Unavailable, and the destructor has nothing to join
        // or close.
        give_up();
        return;
    }
    thread_ = std::thread(std::move(body), std::ref(*this));
}

DnsSdOperation::~DnsSdOperation() {
    if (!thread_.joinable()) return;
    base::trace("thread != 0");
    // Nobody reads the counter, so the descriptor stays readable: a body that polls only later, or
    // starts another run, is stopped as well.
    eventfd_write(wake_up_, 1);
    thread_.join();
    base::trace("io service thread join");
    close(wake_up_);
}

bool DnsSdOperation::run(const std::vector<Request>& requests, Clock::time_point deadline) {
    std::vector<Reference> references;
    for (const Request& request : requests) {
        const std::lock_guard lock(request_mutex);
        DNSServiceRef mclient_ = nullptr;
        if (const DNSServiceErrorType error = request(&mclient_, &state)) {
            base::trace("DNSService call failed {}", error);
            return give_up();
        }
        references.emplace_back(mclient_);
    }
    const bool answered = HandleEvents_(references, deadline);
    base::trace("String After HandleEvents_");
    return answered;
}

// poll() and not select(): a host with many connections has descriptors beyond an fd_set.
bool DnsSdOperation::HandleEvents_(const std::vector<Reference>& references,
                                   Clock::time_point deadline) {
    std::vector<pollfd> sockets;
    sockets.reserve(references.size() + 1);
    for (const Reference& reference : references) {
        sockets.push_back({DNSServiceRefSockFD(reference.get()), POLLIN, 0});
    }
    // Goes last, so sockets[i] belongs to references[i] and back() is the wake-up.
    sockets.push_back({wake_up_, POLLIN, 0});

    // An earlier run may have left it true, as resolving does before the address queries.
    state.stopNow_ = false;
    while (!state.stopNow_ && Clock::now() < deadline) {
        if (poll(sockets.data(), sockets.size(), milliseconds_to_wait(deadline)) < 0) {
            // Taken before the trace, which might change errno.
            const std::error_code error(errno, std::generic_category());
            base::trace("select() returned -1 errno {} {}", error.value(), error.message());
            if (error == std::errc::interrupted) continue;
            return give_up();
        }
        if (sockets.back().revents) return false;
        for (std::size_t i = 0; i < references.size(); ++i) {
            // Any event counts, a hang-up as well as data, so that the library gets to report a
            // lost connection.
            if (!sockets[i].revents) continue;
            if (const DNSServiceErrorType error = DNSServiceProcessResult(references[i].get())) {
                base::trace("DNSServiceProcessResult returned {}", error);
                return give_up();
            }
        }
    }
    // False when the deadline ended the loop.
    return state.stopNow_;
}

bool DnsSdOperation::give_up() {
    state.status = DiscoveryStatus::Unavailable;
    return false;
}

}  // namespace net
