// What both ends of a game's connection agree on, and the limits that a peer is held to.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace net {

inline constexpr std::uint16_t kGamePort = 11600;
inline constexpr char kThisDevice[] = "127.0.0.1";
inline constexpr char kLocalSocketName[] = "vanox";  // in the writable folder
inline constexpr char kDefaultRoom[] = "default";
inline constexpr char kServiceType[] = "_vantorel._tcp";

// Over TLS a message has no line end: it is the bytes of one read of at most this many.
inline constexpr std::size_t kMaxTlsMessage = 1024;
// A player's name as a JSON string. Four of them have to fit into one "start_game".
inline constexpr std::size_t kMaxNameBytes = 200;
// Connections that have not joined. Beyond these the oldest is dropped, so that idle peers can't
// use up the descriptors that the game log and the database need.
inline constexpr std::size_t kMaxWaitingSessions = 512;

// From the start of a client's connect to the server's greeting.
inline constexpr std::chrono::seconds kConnectTimeout{20};
// A guest gives up on a host whose device has not acknowledged anything for this long.
inline constexpr std::chrono::seconds kDeadHostTimeout{60};
inline constexpr std::chrono::seconds kProbeInterval{10};

// Why a host turns a guest away for the name that the guest joined under. The guest learns it only
// from the text of the host's "error", which is one of these keys of the catalogue.
enum class NameRefusal {
    Taken,  // another player's at that table, or one that passes for it
    Unfit,  // one that the tables can't show
};
inline constexpr std::string_view kNameTakenMessage = "This name is taken at this table.";
inline constexpr std::string_view kNameUnfitMessage = "This name can't be used at this table.";

inline std::string_view refusal_message(NameRefusal why) {
    return why == NameRefusal::Taken ? kNameTakenMessage : kNameUnfitMessage;
}

// The refusal for the name that a host's error message stands for, if it stands for one.
inline std::optional<NameRefusal> name_refusal(std::string_view message) {
    if (message == kNameTakenMessage) return NameRefusal::Taken;
    if (message == kNameUnfitMessage) return NameRefusal::Unfit;
    return std::nullopt;
}

}  // namespace net
