// Where the design area lies in a window of any shape: as large as fits, centred, in proportion.
#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace engine {

struct Viewport {
    float pixelsPerUnit;
    Rect area;  // in whole pixels from the window's lower left corner

    explicit Viewport(Size window)
        : pixelsPerUnit(
              std::min(window.width / kVisibleSize.width, window.height / kVisibleSize.height)) {
        area.size = {std::round(kVisibleSize.width * pixelsPerUnit),
                     std::round(kVisibleSize.height * pixelsPerUnit)};
        area.origin = {std::floor((window.width - area.size.width) / 2),
                       std::floor((window.height - area.size.height) / 2)};
    }

    Transform toPixels() const { return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, area.origin}; }
};

}  // namespace engine
