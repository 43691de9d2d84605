// Stands where the menus would, for tests of the table and the screens over it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "table/table_menus.h"

namespace support {

class RecordingMenus : public TableMenus {
public:
    class Menu : public engine::Scene {};

    void openGameMenu(Protocol protocol) override {
        open(isNetwork(protocol) ? "network" : "local");
    }

    std::shared_ptr<LobbyPanel> createHostPanel(TableLobby&, const std::string&, int,
                                                int) override {
        return makePanel("host");
    }
    std::shared_ptr<LobbyPanel> createJoinPanel(TableLobby&, int) override {
        return makePanel("join");
    }
    std::shared_ptr<LobbyPanel> createServerSettingsPanel(const std::vector<int>&) override {
        return makePanel("settings");
    }

    // "host", "join" or "settings" while that panel lives, else empty.
    std::string panel() const { return panel_.expired() ? "" : panel_name_; }

    // "local", "network" or "role" for each menu that was opened, "panel's way out" where a
    // panel leaves the table.
    std::vector<std::string> opened;

private:
    struct Panel final : LobbyPanel {
        explicit Panel(RecordingMenus& menus) : menus(menus) {}
        void closeScene() override { menus.open("panel's way out"); }

        RecordingMenus& menus;
    };

    void open(const std::string& name) {
        opened.push_back(name);
        engine::stage().replaceScene(std::make_shared<Menu>());
    }

    std::shared_ptr<LobbyPanel> makePanel(const std::string& name) {
        const auto panel = std::make_shared<Panel>(*this);
        panel_ = panel;
        panel_name_ = name;
        return panel;
    }

    std::weak_ptr<engine::Node> panel_;
    std::string panel_name_;
};

}  // namespace support
