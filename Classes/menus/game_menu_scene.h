// The hubs of the local game and of the network game: play, replays, settings and statistics.
#pragma once

#include <memory>
#include <vector>

#include "table/kit/look.h"
#include "table/model/game_kind.h"

class GameMenuScene : public look::Screen {
protected:
    // `further` stands below the entries that the two menus share.
    explicit GameMenuScene(Protocol protocol, const std::vector<look::MenuEntry>& further = {});

private:
    void startGame();

    const Protocol protocol_;
};

class SinglePlayerGameScene final : public GameMenuScene {
public:
    SinglePlayerGameScene();
    static std::shared_ptr<engine::Scene> createScene() {
        return std::make_shared<SinglePlayerGameScene>();
    }
};

class NetworkGameScene final : public GameMenuScene {
public:
    NetworkGameScene() : GameMenuScene(Protocol::TCP) {}
    static std::shared_ptr<engine::Scene> createScene() {
        return std::make_shared<NetworkGameScene>();
    }
};
