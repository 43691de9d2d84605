// The hosting panel: announces the game on the local network and lists who has joined, until
// "Start" gives the empty seats to computer players.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/discovery.h"
#include "table/kit/look.h"
#include "table/table_menus.h"

class CreateGameLayer final : public LobbyPanel {
public:
    // The game is announced under `hostName`. `aiKind` and `bannerFlag` are the network settings
    // `ai_level` and `admob_type`.
    CreateGameLayer(TableLobby& lobby, const std::string& hostName, int aiKind, int bannerFlag);
    ~CreateGameLayer() override;

    void closeScene() override;

private:
    void update(float seconds) override;
    void setTable();
    void registerService(const std::string& hostName);
    void setNames();
    void menuCloseCallback();

    TableLobby& lobby_;
    const int aiKind_;
    const bool showsBanner_;
    std::optional<net::ServiceAnnouncement> announcement_;
    std::vector<std::string> names_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Label> notice_;
};
