// What the tests of whole screens ask of every text on show: that its letters are clear of the
// others, and that in Japanese nothing is left in English.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/label.h"

namespace support {

inline bool isTurned(const engine::Node& node) {
    float degrees = 0;
    for (const engine::Node* step = &node; step; step = step->parent()) degrees += step->rotation();
    return std::lround(degrees / 90) % 2 != 0;
}

// A label's box includes the blank above and below its letters, which lie beside them when the
// label is turned to a side.
inline engine::Rect inkOf(const engine::Label& label) {
    const engine::Rect box = label.screenBox();
    if (isTurned(label)) {
        return {box.origin + box.size.at(0.2f, 0), {box.size.width * 0.6f, box.size.height}};
    }
    return {box.origin + box.size.at(0, 0.2f), {box.size.width, box.size.height * 0.6f}};
}

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
           b.bottom() < a.top();
}

// Names of players and of things that keep their names in every language are not counted.
inline bool isEnglish(const std::string& text) {
    static const std::regex word("[A-Za-z]{3}");
    static const std::regex neverTranslated(
        "Vantorel|SUO.*|.*mDNS.*|.*\\._vantorel\\._tcp\\.|Rating|Number of Games");
    return std::regex_search(text, word) && !std::regex_match(text, neverTranslated);
}

// The letters lie within `room`, clear of every text in `others`, and in Japanese are translated.
inline void expectReadable(const engine::Label& label, const engine::Rect& room,
                           const std::vector<std::shared_ptr<engine::Label>>& others,
                           bool japanese) {
    const engine::Rect ink = inkOf(label);
    EXPECT_TRUE(room.contains(ink.origin) && room.contains({ink.right(), ink.top()}))
        << label.text() << " is cut off";
    for (const auto& other : others) {
        EXPECT_FALSE(overlap(ink, inkOf(*other))) << label.text() << " and " << other->text();
    }
    EXPECT_FALSE(japanese && isEnglish(label.text())) << label.text();
}

}  // namespace support
