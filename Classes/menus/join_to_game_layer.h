// The join panel: lists the games announced on the local network, and connects the table to the
// host of the one that is tapped. It never waits for the network.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "net/discovery.h"
#include "table/kit/look.h"
#include "table/table_menus.h"

class JoinToGameLayer final : public LobbyPanel {
public:
    // `bannerFlag` is the network setting `admob_type`.
    JoinToGameLayer(TableLobby& lobby, int bannerFlag);
    ~JoinToGameLayer() override;

    void closeLayer() override;
    void closeScene() override;

private:
    void update(float seconds) override;
    void buildRow(std::size_t index, engine::Node& row) const;
    void browseServices();
    void followBrowser();
    void choose(std::size_t index);
    void followLookup();
    void stopDiscovery();

    TableLobby& lobby_;
    const bool showsBanner_;
    // The panel browses, then looks the chosen host up, then has neither while the table connects.
    std::optional<net::ServiceBrowser> browser_;
    std::optional<net::HostLookup> lookup_;
    std::vector<net::Service> games_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Label> notice_;
};
