/*
 * Builds the next screen and puts it on the stage in place of the running one, taking the network
 * or the single-player menu by the protocol. The table is handed a TableMenus object, through
 * which it comes back to the game menu and gets its lobby panels.
 */
#include "menus/navigation.h"

#include "engine/stage.h"
#include "menus/create_game_layer.h"
#include "menus/game_menu_scene.h"
#include "menus/game_role_scene.h"
#include "menus/join_to_game_layer.h"
#include "menus/server_settings_layer.h"
#include "table/kyoku_scene.h"

namespace {

class Menus final : public TableMenus {
    // The full name is needed: a plain openGameMenu would find this method first and call itself
    // without end.
    void openGameMenu(Protocol protocol) override { menus::openGameMenu(protocol); }

    std::shared_ptr<LobbyPanel> createHostPanel(TableLobby& lobby, const std::string& hostName,
                                                int aiKind, int bannerFlag) override {
        return std::make_shared<CreateGameLayer>(lobby, hostName, aiKind, bannerFlag);
    }
    std::shared_ptr<LobbyPanel> createJoinPanel(TableLobby& lobby, int bannerFlag) override {
        return std::make_shared<JoinToGameLayer>(lobby, bannerFlag);
    }
    std::shared_ptr<LobbyPanel> createServerSettingsPanel(
        const std::vector<int>& settings) override {
        return std::make_shared<ServerSettingsLayer>(settings);
    }
};

}  // namespace

TableMenus& tableMenus() {
    // Built on the first call and kept from then on, so the reference stays valid while scenes
    // come and go.
    static Menus menus;
    return menus;
}

namespace menus {

void openGameMenu(Protocol protocol) {
    engine::stage().replaceScene(isNetwork(protocol) ? NetworkGameScene::createScene()
                                                     : SinglePlayerGameScene::createScene());
}

void openRoleMenu() {
    engine::stage().replaceScene(GameRoleScene::createScene());
}

void openTable(Mode mode, Protocol protocol) {
    engine::stage().replaceScene(KyokuScene::createScene(mode, protocol, tableMenus()));
}

}  // namespace menus
