/*
 * Draws the rules that the host sent as a list under a header, and leads away again. The
 * constructor passes the values to setTable, which has buildRow draw one row for each, and a
 * value's position alone decides which rule it is. Leaving goes three ways: the back button to the
 * role menu, closeScene to the network menu, and closeSceneForAnotherName to that menu with the
 * reason for the refusal.
 */
#include "menus/server_settings_layer.h"

#include <string>

#include "base/catalogue.h"
#include "base/trace.h"
#include "engine/stage.h"
#include "menus/game_menu_scene.h"
#include "menus/navigation.h"
#include "menus/parts.h"

namespace {

using engine::kVisibleSize;

// In the order of the values in `settings`. kRowCount stays last, so that it equals the number of
// rows.
enum Index : std::size_t { kGameType, kRedFives, kTurnTime, kRowCount };

void addSwitch(engine::Node& row, std::string_view key, bool on) {
    menus::addRowCheckBox(row, on);
    menus::addRowText(row, base::tr(key));
}

// The values 2, 1, 15 give a checked "Hanchan", a checked "Red Fives" and "Time-Out" with 15 at
// the right.
void buildRow(std::size_t index, int value, engine::Node& row) {
    look::addRowBackground(row, look::rowColor(index));
    // The text itself names the game type, so the box is checked for either one.
    if (index == kGameType && (value == 1 || value == 2)) {
        addSwitch(row, value == 1 ? "Tonpussen" : "Hanchan", true);
    } else if (index == kRedFives && (value == 0 || value == 1)) {
        addSwitch(row, "Red Fives", value == 1);
    } else if (index == kTurnTime) {
        const engine::Point right{row.size().width - menus::kRowMargin, row.size().height / 2};
        look::addLabel(row, std::to_string(value), menus::kTallRowFontSize, right, {1, 0.5f});
        menus::addRowText(row, base::tr("Time-Out"));
    }
}

}  // namespace

ServerSettingsLayer::ServerSettingsLayer(const std::vector<int>& settings) {
    base::trace("ServerSettingsLayer");
    look::addBackdrop(*this);
    setTable(settings);
    look::addNotice(*this, 0.33f, "Waiting for the host to start the game");
    // The player may rather host, or join another game.
    look::addBackButton(*this, [] { menus::openRoleMenu(); });
}

void ServerSettingsLayer::closeScene() {
    menus::openGameMenu(Protocol::TCP);
}

void ServerSettingsLayer::closeSceneForAnotherName(net::NameRefusal why,
                                                   const std::weak_ptr<engine::Node>& box) {
    engine::stage().replaceScene(NetworkGameScene::createScene(why, box));
}

void ServerSettingsLayer::setTable(const std::vector<int>& settings) {
    const auto header = add<engine::Sprite>("rate_920_120.png");
    header->setSize({menus::kTallListSize.width, header->size().height});
    header->setPosition(kVisibleSize.at(0.5f, 0.9f));
    look::addLabel(*header, base::tr("Server Settings"), menus::kTallRowFontSize,
                   header->size().center(), {0.5f, 0.5f}, look::kSettingsText);

    const auto list = look::addList(*this, menus::tallRows(kRowCount), menus::kTallRowHeight,
                                    [settings](std::size_t index, engine::Node& row) {
                                        // The row builder holds a copy of the settings, so it
                                        // doesn't depend on the caller's vector.
                                        buildRow(index, settings[index], row);
                                    });
    list->setPosition(list->position() - engine::Point{0, header->size().height});
    // The count comes from the values received and not from kRowCount, which keeps
    // `settings[index]` within bounds when fewer than three arrive.
    list->reload(settings.size());
    look::addFrame(*this, list->boundingBox());
}
