/*
 * Lists the settings of one kind of game and edits them. The constructor loads descriptions and
 * values once. A row's index is an index into settings_, and the member pointer found there leads
 * to the value in values_. A tap goes through tapRow, which flips a box or opens the chooser, and
 * both ways end in change, which updates values_ and then the database.
 */
#include "menus/settings_scene.h"

#include "base/catalogue.h"
#include "base/trace.h"
#include "menus/navigation.h"
#include "menus/parts.h"
#include "menus/settings_modal_layer.h"

using menus::Setting;

SettingsScene::SettingsScene(Protocol protocol)
    : protocol_(protocol),
      settings_(menus::settingsOf(protocol)),
      values_(menus::SettingValues::load(protocol)) {
    look::addTitle(*this, base::tr("Settings"));
    const auto list =
        look::addList(*this, menus::kTallListSize, menus::kTallRowHeight,
                      [this](std::size_t index, engine::Node& row) { buildRow(index, row); });
    list->onRowTapped([this](std::size_t index, engine::Node& row, engine::Point location) {
        tapRow(settings_[index], row, location);
    });
    list->reload(settings_.size());
    look::addFrame(*this, list->boundingBox());
    look::addNotice(*this, 0.05f, "Click the name of a setting to change it");
    look::addTextButton(*this, "OK", [protocol] { menus::openGameMenu(protocol); });
}

void SettingsScene::buildRow(std::size_t index, engine::Node& row) const {
    const Setting& setting = settings_[index];
    look::addRowBackground(row, look::rowColor(index));
    if (std::holds_alternative<Setting::Switch>(setting.control)) {
        base::trace("chkbox parent is nullptr {}", setting.key);
        // A stored value other than 1 shows as off.
        menus::addRowCheckBox(row, values_.*setting.value == 1);
    }
    menus::addRowText(row, base::tr(setting.key));
}

void SettingsScene::tapRow(const Setting& setting, engine::Node& row, engine::Point location) {
    // The rest of the row is there to drag the list by.
    const auto box = row.childByTag<engine::CheckBox>(look::kRowCheckBoxTag);
    // Settings with a chooser have no box in their row, so `box` is null for them and the text
    // alone takes the tap.
    const bool onBox = box && box->containsScreenPoint(location);
    if (!onBox && !row.childByTag(look::kRowTextTag)->containsScreenPoint(location)) return;

    if (box) {
        // The box is flipped first, and what it then shows is what gets stored.
        box->setChecked(!box->isChecked());
        change(setting, box->isChecked() ? 1 : 0);
    } else {
        // Called after tapRow has returned, when "OK" is pressed. The reference to the setting
        // still holds, since it points into settings_, which is const and lives as long as the
        // scene.
        const auto chosen = [this, &setting](int value) { change(setting, value); };
        addChild(std::make_shared<SettingsModalLayer>(setting, values_.*setting.value, chosen),
                 look::kPanelZ);
    }
}

void SettingsScene::change(const Setting& setting, int value) {
    values_.*setting.value = value;
    // Must follow the assignment, as store writes what values_ holds.
    values_.store(protocol_);
}
