// Announcing a network game by DNS-SD and finding those of others, through the system's mDNS
// daemon. Each class works on a thread of its own from its construction to its destruction, and
// no call waits for the network: the screens ask once per frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "net/wire.h"

namespace net {

// One announced game.
struct Service {
    std::string name;  // the hosting player's
    std::string type;
    std::string domain;

    bool operator==(const Service&) const = default;
    // By name alone, so that a game seen on two interfaces is listed once.
    bool operator<(const Service& other) const { return name < other.name; }
};

enum class DiscoveryStatus {
    Running,
    Unavailable,   // there is no daemon, or it has gone
    NameConflict,  // an announcement whose name the daemon could not make unique
    Found,         // a look-up that has its address
    NotFound,      // a look-up that ran out of time
};

// What to tell the player, as a key of the catalogue; empty when all is well.
std::string describe(DiscoveryStatus status);

class DnsSdOperation;

class ServiceAnnouncement {
public:
    explicit ServiceAnnouncement(const std::string& name, std::uint16_t port = kGamePort);
    ~ServiceAnnouncement();

    DiscoveryStatus status() const;

private:
    std::unique_ptr<DnsSdOperation> operation_;
};

class ServiceBrowser {
public:
    ServiceBrowser();
    ~ServiceBrowser();

    DiscoveryStatus status() const;
    // The games announced at this moment under a name that a player can have. Any device on the
    // network may announce any name, and those that can't be shown are left out.
    std::set<Service> services() const;

private:
    std::unique_ptr<DnsSdOperation> operation_;
};

// Resolves a game to its host, and the host to its IPv4 address.
class HostLookup {
public:
    static constexpr std::chrono::milliseconds kDeadline{6000};

    explicit HostLookup(const Service& service, std::chrono::milliseconds deadline = kDeadline);
    ~HostLookup();

    // Running, and within the deadline one of Found, NotFound and Unavailable.
    DiscoveryStatus status() const;
    // Dotted; empty unless the status is Found.
    std::string hostIpv4() const;

private:
    std::unique_ptr<DnsSdOperation> operation_;
};

}  // namespace net
