// The chooser of one setting: its options, or its slider. "OK" is the only way out.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "menus/setting_list.h"
#include "table/kit/look.h"

class SettingsModalLayer final : public look::Panel {
public:
    // "OK" hands the value to `chosen` and removes the chooser.
    SettingsModalLayer(const menus::Setting& setting, int value, std::function<void(int)> chosen);

private:
    void addOptions(const menus::Setting::Choice& choice);
    void addSlider(menus::Setting::Scale scale);

    int value_;
    std::vector<std::shared_ptr<engine::CheckBox>> boxes_;
};
