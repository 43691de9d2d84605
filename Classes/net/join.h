// Reads the message with which a peer asks for a seat.
#pragma once

#include <string>
#include <string_view>

namespace net {

// Returns the player's name. Throws a std::runtime_error that says why the join is refused.
std::string read_join(std::string_view text, const std::string& room);

}  // namespace net
