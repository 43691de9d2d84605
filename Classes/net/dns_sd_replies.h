// The handlers of the mDNS daemon's replies, and the state that they fill. Each has the signature
// that the DNS-SD library wants, and a DiscoveryState as its context.
#pragma once

#include <dns_sd.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "net/discovery.h"

namespace net {

struct DiscoveryState {
    std::atomic<DiscoveryStatus> status{DiscoveryStatus::Running};

    mutable std::mutex mutex_;  // for the two that the engine thread reads
    std::set<Service> services_;
    std::string hostIpv4_;

    std::string hostname_;
    std::uint16_t hostport_ = 0;  // a client always connects to kGamePort
    std::string hostIpv6_;        // and never over IPv6
    bool stopNow_ = false;        // the request in progress has its result
};

void reg_reply_(DNSServiceRef, DNSServiceFlags flags, DNSServiceErrorType error, const char* name,
                const char* type, const char* domain, void* context);

void browse_reply_(DNSServiceRef, DNSServiceFlags flags, std::uint32_t interface,
                   DNSServiceErrorType error, const char* name, const char* type,
                   const char* domain, void* context);

void resolve_reply(DNSServiceRef, DNSServiceFlags flags, std::uint32_t interface,
                   DNSServiceErrorType error, const char* full_name, const char* host,
                   std::uint16_t network_port, std::uint16_t txt_length, const unsigned char* txt,
                   void* context);

void addrinfo_reply(DNSServiceRef, DNSServiceFlags flags, std::uint32_t interface,
                    DNSServiceErrorType error, const char* host, const sockaddr* address,
                    std::uint32_t ttl, void* context);

// Hands an A or AAAA record from DNSServiceQueryRecord to addrinfo_reply: the library has no
// DNSServiceGetAddrInfo.
void address_record_reply(DNSServiceRef reference, DNSServiceFlags flags, std::uint32_t interface,
                          DNSServiceErrorType error, const char* host, std::uint16_t type,
                          std::uint16_t, std::uint16_t length, const void* data, std::uint32_t ttl,
                          void* context);

// A TXT record's strings for the trace, escaped as a shell would need them.
std::string ShowTXTRecord(std::string_view record);

enum ProtocolBits : int { kIpv4 = 0x01, kIpv6 = 0x02, kUdp = 0x10, kTcp = 0x20 };
// The bits for a keyword such as "v4v6" in either case, or else its value as a number.
int GetProtocol(const char* keyword);

}  // namespace net
