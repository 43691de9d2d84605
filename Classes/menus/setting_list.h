// The settings that the user can change: which each kind of game has, where each is stored, and
// what can be chosen for it.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "db/rows.h"
#include "table/model/game_kind.h"

namespace menus {

// All that the settings screen of one kind of game edits.
struct SettingValues : Settings {
    int sound_volume = kInitialSoundVolume;

    static SettingValues load(Protocol protocol);
    void store(Protocol protocol) const;
};

struct Setting {
    // 1 is on.
    struct Switch {};
    struct Option {
        std::string_view key;
        int code;
        std::string players{};  // those who take the seats, for a strength of the computer
    };
    struct Choice {
        // A single option is shown, but there is nothing to choose.
        std::vector<Option> options;
        // Whether a tap on the checked option unchecks it, which leaves the setting as it was.
        bool mayBeLeftOpen = false;
        // What a stored value that is no option becomes, unless the choice may be left open.
        int fallback = 0;
    };
    // From 0 to 100.
    struct Scale {
        int (*shown)(int percent);
    };

    std::string_view key;
    int SettingValues::*value;
    std::variant<Switch, Choice, Scale> control;
};

// In the order in which they are listed.
std::vector<Setting> settingsOf(Protocol protocol);

}  // namespace menus
