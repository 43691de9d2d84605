// The one look of the menus, panels and lists: backdrop, buttons and rows.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/list_view.h"

namespace look {

using Action = std::function<void()>;

inline constexpr float kScale = 1.45f;
inline constexpr float kButtonFontScale = 48;
inline constexpr engine::Color kSettingsText{159, 168, 176};
inline constexpr engine::Color kRowLight{82, 125, 129};
inline constexpr engine::Color kRowDark{72, 115, 119};
inline constexpr engine::Color kBrass{200, 168, 94};

// The local z at which a panel is added to the screen that it covers.
inline constexpr int kPanelZ = 1000;
// Tags of a row's parts.
inline constexpr int kRowBackgroundTag = 100;
inline constexpr int kRowTextTag = 128;
inline constexpr int kRowCheckBoxTag = 256;

// The table cloth, under all else of `screen`. It hides what lies below a panel and keeps touches
// from it.
std::shared_ptr<engine::Sprite> addBackdrop(engine::Node& screen);

void quitOnBackKey(engine::Node& screen);

// A scene on the backdrop, whose back key ends the program.
class Screen : public engine::Scene {
protected:
    Screen();
};

// The same for a layer that covers another screen.
class Panel : public engine::Layer {
protected:
    Panel();
};

// A label on `parent`. The text is shown as it is: translate a key first.
std::shared_ptr<engine::Label> addLabel(engine::Node& parent, std::string_view text, float fontSize,
                                        engine::Point position, engine::Point anchor = {0.5f, 0.5f},
                                        engine::Color color = engine::kWhite);

// The line above a list that says what it lists. The text is shown as it is.
void addTitle(engine::Node& screen, std::string_view text);

// A line, at this share of the screen's height, for what the user should know. The key is
// translated.
std::shared_ptr<engine::Label> addNotice(engine::Node& screen, float heightShare,
                                         std::string_view key = "");

struct ButtonStyle {
    std::string_view normalFrame;
    std::string_view pressedFrame;
    float fontScale = kButtonFontScale;
    float scale = kScale;
};
inline constexpr ButtonStyle kMenuButton{"border500x112_170.png", "border500x112_170_pressed.png"};
inline constexpr ButtonStyle kPanelButton{"border_170.png", "border_170_pressed.png"};
inline constexpr engine::Point kPanelButtonPosition = engine::kVisibleSize.at(0.9f, 0.3f);

// By default the "OK" or "Start" button of a list screen. The key is translated.
std::shared_ptr<engine::Button> addTextButton(engine::Node& parent, std::string_view key,
                                              Action action,
                                              engine::Point position = kPanelButtonPosition,
                                              const ButtonStyle& style = kPanelButton);

// The arrow in the lower left corner.
std::shared_ptr<engine::Button> addBackButton(engine::Node& parent, Action action);

struct MenuEntry {
    std::string_view key;
    Action action;
};
// A column of wide buttons in the middle of the screen.
void addMenu(engine::Node& parent, const std::vector<MenuEntry>& entries);

// A list centred across the screen, its top edge at nine tenths of the height. It has no rows
// until it is reloaded.
std::shared_ptr<engine::ListView> addList(engine::Node& parent, engine::Size size, float rowHeight,
                                          engine::ListView::RowBuilder buildRow);

// A tapped row's index goes to the log, and then to `action`.
void onRowTapped(engine::ListView& list, std::function<void(std::size_t index)> action = {});

// A list of plain texts, six rows in view, one of which the user picks.
std::shared_ptr<engine::ListView> addChoiceList(engine::Node& parent, float width,
                                                std::vector<std::string> texts,
                                                std::function<void(std::size_t index)> choose);

// A shaded ground with a brass rim, behind the sibling nodes that lie in `area` of `parent`.
void addFrame(engine::Node& parent, engine::Rect area);

constexpr engine::Color rowColor(std::size_t index) {
    return index % 2 == 0 ? kRowLight : kRowDark;
}
void addRowBackground(engine::Node& row, engine::Color color);
// A line along the lower edge of a row; by default a faint one.
void addRule(engine::Node& row, engine::Color color = engine::kWhite.withAlpha(28));

}  // namespace look
