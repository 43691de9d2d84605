// Where the table and the menus meet. The menus lie above the table, so they hand it a TableMenus;
// their panels in turn see no more of the table than a TableLobby.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "net/wire.h"
#include "table/model/game_kind.h"

// What the hosting and join panels ask of the table that shows them. It outlives its panels. When
// one of these fails, the table says why in a message box and leaves for the menu.
class TableLobby {
public:
    // The players who have joined the hosted game so far, in join order.
    virtual std::vector<std::string> seatedNames() const = 0;
    // Connects computer players to the empty seats: SUO for `aiKind` 1, Siskin for 0. Returns
    // false, and does nothing, until the host's own client has taken its seat.
    virtual bool fillEmptySeats(int aiKind) = 0;
    // Stops the hosted game, and the table's own client without reporting a lost connection.
    virtual void stopServer() = 0;
    // Installs a new game client and connects it to the host at an IPv4 address.
    virtual void joinHost(const std::string& address) = 0;
    // Sets up the table's banner advertisement.
    virtual void firebaseAdMobInit() = 0;

protected:
    ~TableLobby() = default;
};

// What covers the table until a network game starts.
class LobbyPanel : public engine::Layer {
public:
    // The panel's time is over.
    virtual void closeLayer() { removeFromParent(); }
    // There will be no game: leaves the table for the menu that the panel leads to.
    virtual void closeScene() = 0;
    // The same, when the host has refused the name. `box` tells the player so until it is closed.
    virtual void closeSceneForAnotherName(net::NameRefusal /*why*/,
                                          const std::weak_ptr<engine::Node>& /*box*/) {
        closeScene();
    }
};

// It outlives every screen that it is handed to.
class TableMenus {
public:
    // Replaces the running scene by the local or the network game menu.
    virtual void openGameMenu(Protocol protocol) = 0;

    // The table adds a panel over itself, and closes and releases it when its time is over: the
    // join panel at "hello", the other two at "start_game". A panel may also remove itself.
    virtual std::shared_ptr<LobbyPanel> createHostPanel(TableLobby& lobby,
                                                        const std::string& hostName, int aiKind,
                                                        int bannerFlag) = 0;
    virtual std::shared_ptr<LobbyPanel> createJoinPanel(TableLobby& lobby, int bannerFlag) = 0;
    // The host's game type, red-five switch and turn time in seconds.
    virtual std::shared_ptr<LobbyPanel> createServerSettingsPanel(
        const std::vector<int>& settings) = 0;

protected:
    ~TableMenus() = default;
};
