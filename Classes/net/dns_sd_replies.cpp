/*
 * Receives the mDNS library's replies, traces them and stores what matters in the DiscoveryState
 * passed as context. A registration changes only the status, browsing keeps the set of games, and
 * a look-up passes through resolve_reply and then address_record_reply, which hands on to
 * addrinfo_reply. Setting stopNow_ ends the operation's wait. The mutex guards services_ and
 * hostIpv4_, which other threads read.
 */
#include "net/dns_sd_replies.h"

#include <arpa/inet.h>
#include <fmt/chrono.h>
#include <net/if.h>
#include <strings.h>

#include <array>
#include <cstring>

#include "base/trace.h"
#include "net/player_name.h"

namespace net {
namespace {

DiscoveryState& state_of(void* context) {
    return *static_cast<DiscoveryState*>(context);
}

// Beside an error code, the library's other arguments may be null.
std::string text_of(const char* text) {
    return text ? text : "";
}

bool is_addition(DNSServiceFlags flags) {
    return (flags & kDNSServiceFlagsAdd) != 0;
}

void printtimestamp_(const std::string& report) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Not std::localtime, whose shared buffer the thread of another operation could overwrite.
    const std::tm time = fmt::localtime(system_clock::to_time_t(now));
    base::trace("{:2}:{:02}:{:02}.{:03}  {}", time.tm_hour, time.tm_min, time.tm_sec,
                duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000,
                base::escaped(report));
}

void trace_header_once(const char* first, const char* second, int width, const char* third) {
    // One counter for all operations, atomic because each has its own thread. It also spans both
    // tables, so only the first header asked for is traced.
    static std::atomic<int> num_printed_{0};
    if (num_printed_++ > 0) return;
    base::trace("Timestamp     A/R Flags if {:<25} {:<{}} {}", first, second, width, third);
}

// A game is announced under its host's name, and a player's name is one that can be shown. On a
// clash the daemon renames the later of two games of one name, "Aki" to "Aki #2".
bool is_a_players_game(std::string_view instance_name) {
    // Only a last " #" with nothing but digits behind it is cut off: "Aki #2" becomes "Aki", while
    // "Aki #" and "Aki #x" are judged whole, and "Aki #2 #3" becomes "Aki #2".
    const std::size_t mark = instance_name.rfind(" #");
    if (mark != std::string_view::npos) {
        const std::string_view number = instance_name.substr(mark + 2);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos) {
            instance_name = instance_name.substr(0, mark);
        }
    }
    return can_be_shown(instance_name);
}

std::string change_of(DNSServiceFlags flags, std::uint32_t interface) {
    return fmt::format("{}{:6X}{:3}", is_addition(flags) ? "Add" : "Rmv", flags, interface);
}

std::string ipv4_text(const sockaddr_in& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
}

std::string ipv6_text(const sockaddr_in6& address) {
    std::string text;
    const auto& bytes = address.sin6_addr.s6_addr;
    for (std::size_t i = 0; i < sizeof bytes; i += 2) {
        // Writes all eight groups in full, without shortening zeros: fe80::1 begins with
        // "FE80:0000:" and ends with ":0001".
        text += fmt::format("{}{:02X}{:02X}", i ? ":" : "", bytes[i], bytes[i + 1]);
    }
    std::array<char, IF_NAMESIZE> name{};
    const bool named = if_indextoname(address.sin6_scope_id, name.data()) != nullptr;
    return text + '%' + (named ? name.data() : fmt::format("<{}>", address.sin6_scope_id));
}

std::string address_text(const sockaddr* address) {
    // A null address counts as AF_UNSPEC and gives an empty text, which addrinfo_reply takes as no
    // address.
    switch (address ? address->sa_family : AF_UNSPEC) {
        case AF_INET:
            return ipv4_text(*reinterpret_cast<const sockaddr_in*>(address));
        case AF_INET6:
            return ipv6_text(*reinterpret_cast<const sockaddr_in6*>(address));
        default:
            return {};
    }
}

// The raw strings keep their backslashes as written: a backslash becomes four, a line break
// becomes two followed by x0A, and a space or other special character gets one before it. The
// parameter is unsigned because a plain char from 0x80 up could be negative and pass for a control
// character.
std::string escaped(unsigned char character) {
    constexpr std::string_view kSpecial = " &;`'\"|*?~<>^()[]{}$";
    if (character == '\\') return R"(\\\\)";
    if (character < ' ') return fmt::format(R"(\\x{:02X})", character);
    const std::string plain(1, static_cast<char>(character));
    return kSpecial.find(plain) == std::string_view::npos ? plain : '\\' + plain;
}

}  // namespace

void reg_reply_(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType error, const char* name,
                const char* type, const char* domain, void* context) {
    std::string outcome = fmt::format("Error {}", error);
    // Success leaves the status at Running; a clash of names and other errors each set their own.
    if (error == kDNSServiceErr_NoError) {
        // The library never sets the add flag here, and never reports a removal.
        outcome = "Name now registered and active";
    } else if (error == kDNSServiceErr_NameConflict) {
        outcome = describe(DiscoveryStatus::NameConflict);
        state_of(context).status = DiscoveryStatus::NameConflict;
    } else {
        state_of(context).status = DiscoveryStatus::Unavailable;
    }
    printtimestamp_(fmt::format("Got a reply for service {}.{}{}: {}", text_of(name), text_of(type),
                                text_of(domain), outcome));
}

void browse_reply_(DNSServiceRef, DNSServiceFlags flags, std::uint32_t interface,
                   DNSServiceErrorType error, const char* name, const char* type,
                   const char* domain, void* context) {
    DiscoveryState& state = state_of(context);
    trace_header_once("Domain", "Service Type", 25, "Instance Name");
    if (error) {
        // The library's browser is dead after an error, as when the daemon has gone.
        state.status = DiscoveryStatus::Unavailable;
        return printtimestamp_(fmt::format("Error code {}", error));
    }
    printtimestamp_(
        fmt::format("{} {:<25} {:<25} {}", change_of(flags, interface), domain, type, name));

    // Anyone on the network may announce anything: a name with line breaks would spill over the
    // rows of the list, and one with a joiner would pass for another host's.
    if (!is_a_players_game(name)) return base::trace("Not listed: no player has such a name");

    const Service service{name, type, domain};
    const std::lock_guard lock(state.mutex_);
    if (is_addition(flags)) {
        state.services_.insert(service);
    } else {
        // Compares all fields; erase(service) would go by the name alone and could remove a game
        // of another domain.
        std::erase_if(state.services_, [&](const Service& known) { return known == service; });
    }
}

void resolve_reply(DNSServiceRef, DNSServiceFlags flags, std::uint32_t interface,
                   DNSServiceErrorType error, const char* full_name, const char* host,
                   std::uint16_t network_port, std::uint16_t txt_length, const unsigned char* txt,
                   void* context) {
    // Leaves stopNow_ alone, so the look-up goes on waiting for a good reply until its deadline.
    if (error) return base::trace("Error code {}", error);

    DiscoveryState& state = state_of(context);
    // Needs no lock, since it is read on this same thread, for the address queries.
    state.hostname_ = host;
    state.hostport_ = ntohs(network_port);
    state.stopNow_ = true;

    std::string report = fmt::format("{} can be reached at {}:{} (interface {})", full_name, host,
                                     state.hostport_, interface);
    if (flags) report += fmt::format(" Flags: {:X}", flags);
    // A record without content may come as a single zero byte, which has nothing to show.
    if (txt_length > 1) {
        report += '\n' + ShowTXTRecord({reinterpret_cast<const char*>(txt), txt_length});
    }
    printtimestamp_(report);
}

void addrinfo_reply(DNSServiceRef, DNSServiceFlags flags, std::uint32_t interface,
                    DNSServiceErrorType error, const char* host, const sockaddr* address,
                    std::uint32_t ttl, void* context) {
    const std::string text = address_text(address);
    std::string report =
        fmt::format("{} {:<25} {:<44} {}", change_of(flags, interface), text_of(host), text, ttl);
    // A missing record is only traced: the query for the other family may still bring an address.
    if (error == kDNSServiceErr_NoSuchRecord) {
        report += "   No Such Record";
    } else if (error) {
        report += fmt::format("   Error code {}", error);
    }
    trace_header_once("Hostname", "Address", 44, "TTL");
    printtimestamp_(report);
    if (error || text.empty() || !is_addition(flags)) return;

    DiscoveryState& state = state_of(context);
    // An IPv6 address doesn't end the wait, because a look-up is for the IPv4 one. A host that
    // gives IPv6 alone runs to the deadline and ends as NotFound.
    if (address->sa_family == AF_INET6) {
        state.hostIpv6_ = text;
        return;
    }
    const std::lock_guard lock(state.mutex_);
    state.hostIpv4_ = text;
    state.stopNow_ = true;
}

void address_record_reply(DNSServiceRef reference, DNSServiceFlags flags, std::uint32_t interface,
                          DNSServiceErrorType error, const char* host, std::uint16_t type,
                          std::uint16_t, std::uint16_t length, const void* data, std::uint32_t ttl,
                          void* context) {
    sockaddr_in ipv4{};
    sockaddr_in6 ipv6{};
    const sockaddr* address = nullptr;
    // The length must fit exactly, 4 bytes for IPv4 and 16 for IPv6, before the bytes are copied.
    // Any other record leaves the address null, so addrinfo_reply traces it and stores nothing.
    if (!error && type == kDNSServiceType_A && length == sizeof ipv4.sin_addr) {
        ipv4.sin_family = AF_INET;
        std::memcpy(&ipv4.sin_addr, data, length);
        address = reinterpret_cast<const sockaddr*>(&ipv4);
    } else if (!error && type == kDNSServiceType_AAAA && length == sizeof ipv6.sin6_addr) {
        ipv6.sin6_family = AF_INET6;
        // A link-local address has meaning only together with its interface.
        ipv6.sin6_scope_id = interface;
        std::memcpy(&ipv6.sin6_addr, data, length);
        address = reinterpret_cast<const sockaddr*>(&ipv6);
    }
    addrinfo_reply(reference, flags, interface, error, host, address, ttl, context);
}

// Each string in the record follows a byte with its length: the bytes 3, a, =, 1 are shown as "
// a=1".
std::string ShowTXTRecord(std::string_view record) {
    std::string shown;
    while (!record.empty()) {
        // Read as unsigned, or a length above 127 could turn negative and then into a huge size.
        const std::size_t length = static_cast<unsigned char>(record.front());
        record.remove_prefix(1);
        // Checked before remove_prefix, which must not take more than is left.
        if (length > record.size()) return shown + "<< invalid data >>";
        if (length > 0) shown += ' ';
        for (const char character : record.substr(0, length)) shown += escaped(character);
        record.remove_prefix(length);
    }
    return shown;
}

// Keywords match in either case. Other text is read as a decimal number of the bits themselves,
// and gives 0 if it doesn't start with one.
int GetProtocol(const char* keyword) {
    static constexpr std::pair<const char*, int> kKeywords[] = {
        {"v4", kIpv4}, {"v6", kIpv6}, {"v4v6", kIpv4 | kIpv6}, {"v6v4", kIpv4 | kIpv6},
        {"udp", kUdp}, {"tcp", kTcp}, {"udptcp", kUdp | kTcp}, {"tcpudp", kUdp | kTcp}};
    for (const auto& [known, bits] : kKeywords) {
        if (strcasecmp(keyword, known) == 0) return bits;
    }
    return static_cast<int>(std::strtol(keyword, nullptr, 10));
}

}  // namespace net
