/*
 * Offers hosting or joining, which open the table over the same protocol and differ only in the
 * mode; the back button returns to the network menu.
 */
#include "menus/game_role_scene.h"

#include "menus/navigation.h"

GameRoleScene::GameRoleScene() {
    look::addMenu(*this, {{"Start Server", goToKyokuSceneServerMode},
                          {"Join to Game", goToKyokuSceneClientMode}});
    look::addBackButton(*this, goToBackToNetworkGameScene);
}

void GameRoleScene::goToKyokuSceneServerMode() {
    menus::openTable(Mode::Host, Protocol::TCP);
}

void GameRoleScene::goToKyokuSceneClientMode() {
    menus::openTable(Mode::Join, Protocol::TCP);
}

void GameRoleScene::goToBackToNetworkGameScene() {
    menus::openGameMenu(Protocol::TCP);
}
