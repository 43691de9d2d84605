// Shows a player who has joined a network game the host's rules, until the game starts.
#pragma once

#include <memory>
#include <vector>

#include "table/table_menus.h"

class ServerSettingsLayer final : public LobbyPanel {
public:
    // The game type, the red-five switch and the turn time in seconds, as the host sent them: a
    // value that is missing has no row, and one that means nothing an empty row.
    explicit ServerSettingsLayer(const std::vector<int>& settings);

    // The host has refused the join: back to the network game menu, where any lost game leads.
    void closeScene() override;
    // There the name dialog asks for another name.
    void closeSceneForAnotherName(net::NameRefusal why,
                                  const std::weak_ptr<engine::Node>& box) override;

private:
    void setTable(const std::vector<int>& settings);
};
