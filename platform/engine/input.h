// What the user can do to a node: touch it, turn the wheel over it, type into it.
#pragma once

#include <functional>
#include <string>

#include "engine/geometry.h"

namespace engine {

struct Touch {
    int id = 0;      // the lowest id not held by another finger; the mouse is always 0
    Point location;  // on the screen, in design units
};

// Nodes are offered a new touch from the last drawn to the first; hidden ones are passed over.
// Any handler may be left empty.
struct TouchListener {
    // Returns true to claim the finger and so hear the rest of its contact.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    // Also heard when the node is paused or its scene is covered with the finger still down.
    std::function<void(const Touch&)> cancelled{};
    // A claimed touch is kept from the nodes below.
    bool swallows = false;
    // Positive notches turn towards the top of a list. Returns true to keep them from nodes below.
    std::function<bool(Point location, float notches)> wheel{};
};

struct TextEvent {
    enum class Kind {
        Insert,   // `text` was typed, or confirmed in an input method
        Compose,  // `text` is what an input method holds unconfirmed
        Backspace,
        Return,
    };
    Kind kind = Kind::Insert;
    std::string text{};
};

}  // namespace engine
