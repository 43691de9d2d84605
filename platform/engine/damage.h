// Which part of the screen a frame changes. Most frames change nothing, or a banner or a digit, and
// a software renderer can't afford to draw the whole table for that.
#pragma once

#include <optional>

#include "engine/painter.h"

namespace engine {

// Outside this area the two lists give the same picture. None when they are the same throughout.
std::optional<Rect> changedArea(const DrawList& before, const DrawList& after);

}  // namespace engine
