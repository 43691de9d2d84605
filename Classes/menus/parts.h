// What the menus' list screens are put together from, beyond the look that they share with the
// table.
#pragma once

#include <memory>
#include <string_view>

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

// The box at the right of a tall row. It only displays: taps are the row's business.
std::shared_ptr<engine::CheckBox> addRowCheckBox(engine::Node& row, bool checked);

}  // namespace menus
