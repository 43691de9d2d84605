// The hubs of the local game and of the network game: play, replays, settings and statistics.
#pragma once

#include <memory>
#include <vector>

#include "net/wire.h"
#include "table/kit/look.h"
#include "table/model/game_kind.h"

class GameMenuScene : public look::Screen {
protected:
    // "Start Game" calls `play` once the user has a name. `further` stands below the entries that
    // the two menus share.
    GameMenuScene(Protocol protocol, look::Action play,
                  const std::vector<look::MenuEntry>& further = {});

    // The name dialog, for a name in place of the user's own, which `why` can't be used.
    void askForAnotherName(net::NameRefusal why);

private:
    void createMenuFunction(const std::vector<look::MenuEntry>& further);
    void startGame();
    void goToSelectReplay() const;
    void goToSettingsScene() const;
    void goToSelectPlayer() const;
    static void goToBackToChooseTypeGameScene();

    const Protocol protocol_;
    const look::Action play_;
};

class SinglePlayerGameScene final : public GameMenuScene {
public:
    SinglePlayerGameScene();
    static std::shared_ptr<engine::Scene> createScene() {
        return std::make_shared<SinglePlayerGameScene>();
    }

private:
    static void goToKyokuScene();
    static void consentButtonCallback();
};

class NetworkGameScene final : public GameMenuScene {
public:
    NetworkGameScene() : GameMenuScene(Protocol::TCP, goToGameRoleScene) {}
    static std::shared_ptr<engine::Scene> createScene() {
        return std::make_shared<NetworkGameScene>();
    }
    // After a host has refused the user's name: the menu, and once the message `box` that says so
    // has closed, the name dialog.
    static std::shared_ptr<engine::Scene> createScene(net::NameRefusal why,
                                                      std::weak_ptr<engine::Node> box);

private:
    static void goToGameRoleScene();
};
