// A player's name as the tables show it: which names can be shown at all, and when two names would
// pass for one player's. The lobby holds guests to it, and the name dialog the device's own user.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace net {

// As many characters as the name field takes, counted as it counts them: in code points.
inline constexpr std::size_t kMaxNameLength = 9;

// Whether every table can show the name as it stands: well-formed UTF-8 of one to kMaxNameLength
// characters, not all of them blank, and none that is a control, a line break or a character that
// draws nothing (zero-width spaces and joiners, direction marks and overrides, fillers, byte order
// marks, unassigned code points). A joiner inside an emoji is part of what it draws, and so are
// the tags of a flag and a variation selector after a visible character.
bool can_be_shown(std::string_view name);

// Whether two names would pass for one player's: they are the same once case and width are folded,
// accents are composed one way, characters that draw nothing and the blanks around the name are
// dropped, and letters that look alike in any script are mapped to one ("Ѕuо1", "SUO1 ",
// "ＳＵＯ１" and "SU01" are all "SUO1"; "CarI" is "Carl").
bool same_player(std::string_view first, std::string_view second);

// The name as a screen draws it: on one line, with nothing in it that hides or moves the letters.
// Each character that can_be_shown refuses (a control, a line break, an invisible format
// character, an unassigned code point) and each byte that belongs to no character becomes U+FFFD,
// so that the reader sees that something is there. What can be shown is left as it is.
std::string shown_name(std::string_view name);

// The name without blanks around it, of any kind.
std::string trimmed_name(std::string_view name);

}  // namespace net
