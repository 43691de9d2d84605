// Reads the message with which a peer asks for a seat.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace net {

// A name that no player could be stored or announced under.
class UnfitName : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Returns the player's name. Throws a std::runtime_error that says why the join is refused, an
// UnfitName where it is the name.
std::string read_join(std::string_view text, const std::string& room);

}  // namespace net
