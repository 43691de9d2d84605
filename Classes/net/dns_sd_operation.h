// A thread that makes requests of the mDNS daemon and waits for their replies.
#pragma once

#include <dns_sd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "net/dns_sd_replies.h"

namespace net {

class DnsSdOperation {
public:
    using Clock = std::chrono::steady_clock;
    // One call of the library, which fills the reference in. Its handler gets the context.
    using Request = std::function<DNSServiceErrorType(DNSServiceRef*, void* context)>;

    // Runs `body` on the new thread.
    explicit DnsSdOperation(std::function<void(DnsSdOperation&)> body);
    // Wakes the thread and joins it.
    ~DnsSdOperation();

    // For the body: makes the requests and handles their replies. True when a handler has the
    // result; false after a failure, at the deadline, and when the operation is being destroyed.
    bool run(const std::vector<Request>& requests,
             Clock::time_point deadline = Clock::time_point::max());

    DiscoveryState state;

private:
    class Reference;

    bool HandleEvents_(const std::vector<Reference>& references, Clock::time_point deadline);
    bool give_up();

    int wake_up_;
    std::thread thread_;
};

}  // namespace net
