#include "menus/game_role_scene.h"

#include "menus/navigation.h"

GameRoleScene::GameRoleScene() {
    look::addMenu(*this, {{"Start Server", [] { menus::openTable(Mode::Host, Protocol::TCP); }},
                          {"Join to Game", [] { menus::openTable(Mode::Join, Protocol::TCP); }}});
    look::addBackButton(*this, [] { menus::openGameMenu(Protocol::TCP); });
}
