// A fixture with an empty scene on show, and the comparisons that tests of screens need.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "support/screen_driver.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

namespace support {

MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, engine::Point{float(x), float(y)}) < 0.01f;
}

class ScreenTest : public testing::Test {
protected:
    // A new node of the scene, with its anchor at `position`.
    template <class T, class... Args>
    std::shared_ptr<T> place(engine::Point position, Args&&... args) {
        auto node = scene->add<T>(std::forward<Args>(args)...);
        node->setPosition(position);
        return node;
    }

    ScreenDriver driver;
    std::shared_ptr<engine::Scene> scene = driver.show(std::make_shared<engine::Scene>());
};

}  // namespace support
