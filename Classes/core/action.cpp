/*
 * Overlays one action on another, field by field, and streams an action as its JSON text.
 */
#include "core/action.h"

#include <ostream>

namespace mahjong {

Action Action::merge(const Action& other) const {
    Action merged = *this;
// Tests the optional, not its value, so false, 0 and an empty list override too.
#define MAHJONG_MERGE_FIELD(name, Type, kind, turn) \
    if (other.name) merged.name = other.name;
    MAHJONG_ACTION_FIELDS(MAHJONG_MERGE_FIELD)
#undef MAHJONG_MERGE_FIELD
    return merged;
}

std::ostream& operator<<(std::ostream& out, const Action& action) {
    return out << action.to_json();
}

}  // namespace mahjong
