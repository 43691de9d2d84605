#include "menus/game_menu_scene.h"

#include "app/consent/consent.h"
#include "app/db/sqlite_manager.h"
#include "base/trace.h"
#include "engine/stage.h"
#include "menus/choose_type_game_scene.h"
#include "menus/modal_layer.h"
#include "menus/navigation.h"
#include "menus/select_player.h"
#include "menus/settings_scene.h"

using engine::stage;

GameMenuScene::GameMenuScene(Protocol protocol, const std::vector<look::MenuEntry>& further)
    : protocol_(protocol) {
    std::vector<look::MenuEntry> entries{
        {"Start Game", [this] { startGame(); }},
        {"Load Log", [protocol] { menus::openReplayList(protocol); }},
        {"Settings", [protocol] { stage().replaceScene(SettingsScene::createScene(protocol)); }},
        {"Statistics", [protocol] { stage().replaceScene(SelectPlayer::createScene(protocol)); }},
    };
    entries.insert(entries.end(), further.begin(), further.end());
    look::addMenu(*this, entries);
    look::addBackButton(
        *this, [] { stage().replaceScene(ChooseTypeGameScene::createScene(false, false)); });
}

void GameMenuScene::startGame() {
    base::trace("Call GoToKyokuScene");
    const auto play = [protocol = protocol_] {
        if (isNetwork(protocol)) {
            menus::openRoleMenu();
        } else {
            menus::openTable(Mode::Host, protocol);
        }
    };
    if (SQLiteManager::getInstance()->ownPlayer(isNetwork(protocol_))) {
        play();
    } else {
        addChild(std::make_shared<ModalLayer>(protocol_, play), look::kPanelZ);
    }
}

SinglePlayerGameScene::SinglePlayerGameScene()
    : GameMenuScene(Protocol::UDS, {{"Privacy Policy", askForConsentChange}}) {}
