// The settings of the local or of the network game. A switch toggles in its row, any other setting
// opens the chooser, and every change is stored at once.
#pragma once

#include <memory>
#include <vector>

#include "menus/setting_list.h"
#include "table/kit/look.h"

class SettingsScene final : public look::Screen {
public:
    explicit SettingsScene(Protocol protocol);
    static std::shared_ptr<SettingsScene> createScene(Protocol protocol) {
        return std::make_shared<SettingsScene>(protocol);
    }

private:
    void buildRow(std::size_t index, engine::Node& row) const;
    void tapRow(const menus::Setting& setting, engine::Node& row, engine::Point location);
    void change(const menus::Setting& setting, int value);

    const Protocol protocol_;
    const std::vector<menus::Setting> settings_;
    menus::SettingValues values_;
};
