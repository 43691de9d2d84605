// How an event is announced and what it sounds like.
#pragma once

#include <optional>

#include "core/action.h"

namespace table {

struct Announcement {
    const char* text;   // The catalogue key of the banner.
    const char* voice;  // The sound file; null for a drawn hand, which nobody calls out.
};

// Calls, kans, riichi, wins and drawn hands have one.
std::optional<Announcement> announcementOf(const mahjong::Action& event);

// The sound of the event's tiles being laid down, or null.
const char* clickOf(const mahjong::Action& event);

}  // namespace table
