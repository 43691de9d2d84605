// What the menus' list screens are put together from, beyond the look that they share with the
// table.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "table/kit/look.h"

namespace menus {

// The settings, the host's settings and the seated players are lists of these measures.
inline constexpr float kTallRowHeight = static_cast<int>(0.1288f * engine::kVisibleSize.height);
inline constexpr engine::Size kTallListSize{static_cast<int>(0.5f * engine::kVisibleSize.width),
                                            static_cast<int>(0.8f * engine::kVisibleSize.height)};
inline constexpr float kTallRowFontSize = 48;

constexpr engine::Size tallRows(std::size_t count) {
    return {kTallListSize.width, count * kTallRowHeight};
}

inline constexpr engine::Point kLeftMiddle{0, 0.5f};
// Between the left edge of a row and its text.
inline constexpr float kRowMargin = 28;

// The text at the left of a tall row, shown as it is.
std::shared_ptr<engine::Label> addRowText(engine::Node& row, std::string_view text,
                                          engine::Color color = look::kSettingsText);

// A player's name, as the network or the database gave it, drawn on one line: each character that
// would break the line, hide letters or reorder them shows as U+FFFD. The letters are made smaller
// wherever the name would be wider than `width`. What is stored stays as it is, so a tap goes by
// the row and never by the text drawn.
std::shared_ptr<engine::Label> addName(engine::Node& parent, std::string_view name, float fontSize,
                                       engine::Point position, engine::Point anchor, float width);
// The same at the left of a tall row.
std::shared_ptr<engine::Label> addRowName(engine::Node& row, std::string_view name);
// The names as addName draws them, for a list of plain texts that fits each to its row itself.
std::vector<std::string> shownNames(const std::vector<std::string>& names);

// The box at the right of a tall row. It only displays: taps are the row's business.
std::shared_ptr<engine::CheckBox> addRowCheckBox(engine::Node& row, bool checked);

}  // namespace menus
