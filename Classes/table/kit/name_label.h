// A player's name as the table, its results, the replay and the menus draw it. A name comes from a
// host, a game log or the database and may hold anything, so the label draws it on one line, in
// the form that hides and moves no letter, and makes the letters smaller rather than leave its box.
// Only the drawing changes: the name itself is kept as it came.
#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"

class NameLabel : public engine::Label {
public:
    // No wider than `width`.
    NameLabel(float fontSize, float width);

    // Costs a comparison when the name is the same, so it may be called every frame.
    void setName(std::string_view name);

private:
    std::string name_;
};
