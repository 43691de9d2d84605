// Whether a player's name stays inside its box, judged on the drawn pixels: a screen that shows
// hostile names must look exactly like the same screen with plain names of as many letters, but
// for the boxes of the names.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/viewport.h"
#include "net/player_name.h"
#include "support/screen_driver.h"
#include "support/text_layout.h"

namespace support {

// The user's name, and three that a host or a log makes up.
inline const std::vector<std::string> kHostileNames = {
    "Aiko",
    "a\nb\nc\nd\ne\nf",
    "Bob\u200d",
    // An override, a terminal's escape, C1 and line-separator controls, stacked accents, length.
    "\u202Eevil\x1B[2J\u0085\u2028"
    "Z\u0301\u0308\u0303\u0302\u0301\u0308\u0303 is a name that goes on",
};

// As many characters as the name draws, each a plain letter: what is not ASCII becomes an "X".
inline std::string plainLike(std::string_view name) {
    std::string plain;
    for (const char byte : net::shown_name(name)) {
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues) plain += static_cast<unsigned char>(byte) < 0x80 ? byte : 'X';
    }
    return plain;
}

inline std::vector<std::string> plainNames() {
    std::vector<std::string> names;
    for (const std::string& name : kHostileNames) names.push_back(plainLike(name));
    return names;
}

struct DrawnNames {
    engine::Bitmap pixels;
    // The boxes of the labels that show one of the names, in drawing order.
    std::vector<engine::Rect> boxes;
    std::vector<bool> turned;
};

// A label shows a name when it holds the name as it came or as a screen is to draw it.
inline DrawnNames drawnNames(ScreenDriver& screen, const std::vector<std::string>& names) {
    DrawnNames drawn{screen.capture(), {}, {}};
    for (const auto& label : screen.findAll<engine::Label>()) {
        const auto shows = [&](const std::string& name) {
            return label->text() == name || label->text() == net::shown_name(name);
        };
        if (label->text().empty() || std::ranges::none_of(names, shows)) continue;
        drawn.boxes.push_back(label->screenBox());
        drawn.turned.push_back(isTurned(*label));
    }
    return drawn;
}

// The pixels outside the names' boxes that differ between the two screens. A name's box is the
// line that the plain name takes, as long as the longer of the two is drawn: the layout holds
// each to its width already. Two pixels of margin take the strokes that reach out of a letter's
// cell, which the labels leave clear around their text.
inline int differencesOutsideNames(const DrawnNames& hostile, const DrawnNames& plain) {
    constexpr float kMarginPixels = 2;
    EXPECT_EQ(hostile.boxes.size(), plain.boxes.size()) << "the screens show other names";
    const engine::Bitmap& a = hostile.pixels;
    const engine::Bitmap& b = plain.pixels;
    EXPECT_TRUE(a.width == b.width && a.height == b.height);
    const auto toPixels = engine::Viewport({float(a.width), float(a.height)}).toPixels();
    std::vector<engine::Rect> boxes;
    for (std::size_t i = 0; i < std::min(hostile.boxes.size(), plain.boxes.size()); ++i) {
        const engine::Rect line = plain.boxes[i];
        const engine::Rect both = line.unionWith(hostile.boxes[i]);
        const engine::Rect box =
            plain.turned[i]
                ? engine::Rect{{line.left(), both.bottom()}, {line.size.width, both.size.height}}
                : engine::Rect{{both.left(), line.bottom()}, {both.size.width, line.size.height}};
        const engine::Point low = toPixels(box.origin);
        const engine::Point high = toPixels(engine::Point{box.right(), box.top()});
        boxes.push_back(engine::Rect{low, {high.x - low.x, high.y - low.y}}.grownBy(kMarginPixels));
    }
    int differences = 0;
    for (int row = 0; row < a.height; ++row) {
        for (int x = 0; x < a.width; ++x) {
            // Rows of a picture run downwards; the screen's y upwards.
            const engine::Point centre{x + 0.5f, a.height - row - 0.5f};
            const bool inABox = std::ranges::any_of(
                boxes, [&](const engine::Rect& box) { return box.contains(centre); });
            differences += !inABox && !(a.at(x, row) == b.at(x, row));
        }
    }
    return differences;
}

}  // namespace support
