// The choice between hosting a network game and joining one.
#pragma once

#include <memory>

#include "table/kit/look.h"

class GameRoleScene final : public look::Screen {
public:
    GameRoleScene();
    static std::shared_ptr<GameRoleScene> createScene() {
        return std::make_shared<GameRoleScene>();
    }

private:
    static void goToKyokuSceneServerMode();
    static void goToKyokuSceneClientMode();
    static void goToBackToNetworkGameScene();
};
