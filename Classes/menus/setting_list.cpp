/*
 * Describes each setting by its text key, the member that holds its value and the control that
 * edits it, so the screens can handle them all alike. SettingValues gathers what they edit from
 * the database: the settings of one kind of game, and the sound volume.
 */
#include "menus/setting_list.h"

#include <fmt/core.h>

#include "db/sqlite_manager.h"
#include "table/model/slider_steps.h"

namespace menus {
namespace {

using Switch = Setting::Switch;
using Choice = Setting::Choice;
using Scale = Setting::Scale;

// "SUO" gives "SUO1, SUO2, SUO3".
std::string threePlayers(std::string_view family) {
    return fmt::format("{0}1, {0}2, {0}3", family);
}

}  // namespace

SettingValues SettingValues::load(Protocol protocol) {
    SQLiteManager& database = *SQLiteManager::getInstance();
    return {database.settings(isNetwork(protocol)), database.soundVolume()};
}

// Writes the whole set, whichever value has changed. The volume is read and written without regard
// to the protocol, so a change made for one kind of game holds for the other too.
void SettingValues::store(Protocol protocol) const {
    SQLiteManager& database = *SQLiteManager::getInstance();
    if (isNetwork(protocol)) {
        database.updateRSettingsData(*this);
    } else {
        database.updateSettingsData(*this);
    }
    database.updateUSettingsData(sound_volume);
}

std::vector<Setting> settingsOf(Protocol protocol) {
    const bool network = isNetwork(protocol);
    // The local game has this one strength, so the chooser shows it without a box. As the choice
    // may be left open, a stored 0 stays 0 there.
    Choice strengths{.options = {{"Strong AI", 1, threePlayers("SUO")}}, .mayBeLeftOpen = true};
    if (network) strengths.options.push_back({"Weak AI", 0, threePlayers("SI")});

    // A game type of 0 is no option and may not be left open, so the chooser starts from the
    // fallback 1, "Tonpussen".
    std::vector<Setting> settings{
        {"Game Type", &Settings::game_type,
         Choice{.options = {{"Hanchan", 2}, {"Tonpussen", 1}}, .fallback = 1}},
        {"Game Speed", &Settings::game_speed,
         Choice{.options = {{"Fast", 0}, {"Normal", 1}, {"Slow", 2}}, .mayBeLeftOpen = true}},
        {"Red Fives", &Settings::aka_ari, Switch{}},
        {"Naki Ari", &Settings::naki_ari, Switch{}},
        {"Auto Win", &Settings::auto_hora, Switch{}},
        {"Write Replays", &Settings::write_replays, Switch{}},
    };
    if (!network) settings.push_back({"Training Mode", &Settings::training_mode, Switch{}});
    settings.push_back({"AI", &Settings::ai_level, strengths});
    settings.push_back(
        {"Ad Type", &Settings::admob_type,
         Choice{.options = {{"Mostly Banner Advertising", 1}, {"Interstitial Advertising", 0}}}});
    if (network)
        settings.push_back({"Time-out", &Settings::time_percent, Scale{table::getTimeout}});
    // sound_volume belongs to SettingValues itself. The other entries point to members of its base
    // Settings, and such pointers convert, so one list can hold both.
    settings.push_back(
        {"Volume", &SettingValues::sound_volume, Scale{[](int percent) { return percent; }}});
    return settings;
}

}  // namespace menus
