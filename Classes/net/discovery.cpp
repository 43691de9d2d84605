/*
 * Turns announcing, browsing and looking up games into requests of the mDNS library, run by a
 * DnsSdOperation on its own thread. An announcement and a browser keep one request open until they
 * are destroyed. A look-up makes two rounds: first the service gives its host name, then the host
 * gives its address. Handlers write the results to the operation's state, and the getters here
 * read them from there.
 */
#include "net/discovery.h"

#include <arpa/inet.h>

#include "net/dns_sd_operation.h"

namespace net {
namespace {

using Request = DnsSdOperation::Request;

constexpr DNSServiceFlags kNoFlags = 0;
constexpr std::uint32_t kAnyInterface = kDNSServiceInterfaceIndexAny;
constexpr std::size_t kMaxInstanceName = 63;  // one DNS label

// The library refuses a longer name, so cut it, between two UTF-8 characters.
std::string instance_name(std::string name) {
    // name[end] is the first byte to be dropped, and while it continues a character the cut moves
    // back. Thirty-two characters of two bytes make 64, so the cut goes from 63 to 62 and keeps 31
    // of them. A name that fits stops at once at the string's closing null.
    std::size_t end = std::min(name.size(), kMaxInstanceName);
    while (end > 0 && (name[end] & 0xC0) == 0x80) --end;
    name.resize(end);
    return name;
}

Request mdnsRegister(const std::string& player, std::uint16_t port) {
    return [name = instance_name(player), port](DNSServiceRef* reference, void* context) {
        // Without a name the daemon takes that of the device.
        return DNSServiceRegister(reference, kNoFlags, kAnyInterface,
                                  name.empty() ? nullptr : name.c_str(), kServiceType, nullptr,
                                  nullptr, htons(port), 0, nullptr, reg_reply_, context);
    };
}

DNSServiceErrorType mdnsBrowse(DNSServiceRef* reference, void* context) {
    return DNSServiceBrowse(reference, kNoFlags, kAnyInterface, kServiceType, "local",
                            browse_reply_, context);
}

Request mdnsResolve(const Service& service) {
    return [service](DNSServiceRef* reference, void* context) {
        return DNSServiceResolve(reference, kNoFlags, kAnyInterface, service.name.c_str(),
                                 service.type.c_str(), service.domain.c_str(), resolve_reply,
                                 context);
    };
}

// The library lacks DNSServiceGetAddrInfo, so this is one record query for each family.
std::vector<Request> mdnsGetAddress(const std::string& host, int protocols) {
    // The outer closure borrows host, but the requests copy it, as they outlive this call.
    const auto query = [&host](std::uint16_t type) {
        return [host, type](DNSServiceRef* reference, void* context) {
            return DNSServiceQueryRecord(reference, kNoFlags, kAnyInterface, host.c_str(), type,
                                         kDNSServiceClass_IN, address_record_reply, context);
        };
    };
    std::vector<Request> queries;
    if (protocols & kIpv4) queries.push_back(query(kDNSServiceType_A));
    if (protocols & kIpv6) queries.push_back(query(kDNSServiceType_AAAA));
    return queries;
}

void look_up(const Service& service, DnsSdOperation::Clock::time_point deadline,
             DnsSdOperation& operation) {
    DiscoveryState& state = operation.state;
    // The order matters: hostname_ is filled by the first run and read only for the second. Both
    // share one deadline, so a slow resolve leaves less time for the address.
    const bool found =
        operation.run({mdnsResolve(service)}, deadline) &&
        operation.run(mdnsGetAddress(state.hostname_, GetProtocol("v4v6")), deadline);
    // Keeps an Unavailable that run() has set.
    if (state.status == DiscoveryStatus::Running) {
        state.status = found ? DiscoveryStatus::Found : DiscoveryStatus::NotFound;
    }
}

std::unique_ptr<DnsSdOperation> keep_up(Request request) {
    // There is no deadline, and the handlers of these requests never set stopNow_, so run()
    // returns only at destruction or on a failure. Then its reference is freed, which ends the
    // announcement or the browsing.
    return std::make_unique<DnsSdOperation>(
        [request = std::move(request)](DnsSdOperation& operation) { operation.run({request}); });
}

}  // namespace

std::string describe(DiscoveryStatus status) {
    switch (status) {
        case DiscoveryStatus::Unavailable:
            return "Discovery is unavailable: the mDNS daemon is not running";
        case DiscoveryStatus::NameConflict:
            return "Name in use, please choose another";
        case DiscoveryStatus::NotFound:
            return "The host could not be found";
        default:
            return {};
    }
}

ServiceAnnouncement::ServiceAnnouncement(const std::string& name, std::uint16_t port)
    : operation_(keep_up(mdnsRegister(name, port))) {}

// Defined here, where DnsSdOperation is complete, as the unique_ptr needs for deleting it.
ServiceAnnouncement::~ServiceAnnouncement() = default;

DiscoveryStatus ServiceAnnouncement::status() const {
    return operation_->state.status;
}

ServiceBrowser::ServiceBrowser() : operation_(keep_up(mdnsBrowse)) {}

ServiceBrowser::~ServiceBrowser() = default;

DiscoveryStatus ServiceBrowser::status() const {
    return operation_->state.status;
}

std::set<Service> ServiceBrowser::services() const {
    // The browser's thread may change the set meanwhile, so the caller gets a copy made under the
    // lock.
    const std::lock_guard lock(operation_->state.mutex_);
    return operation_->state.services_;
}

HostLookup::HostLookup(const Service& service, std::chrono::milliseconds deadline)
    : operation_(std::make_unique<DnsSdOperation>(
          std::bind_front(look_up, service, DnsSdOperation::Clock::now() + deadline))) {}

HostLookup::~HostLookup() = default;

DiscoveryStatus HostLookup::status() const {
    return operation_->state.status;
}

std::string HostLookup::hostIpv4() const {
    const std::lock_guard lock(operation_->state.mutex_);
    return operation_->state.hostIpv4_;
}

}  // namespace net
