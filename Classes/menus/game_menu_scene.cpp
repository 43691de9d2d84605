/*
 * Builds a menu of four shared entries plus those of the derived scene, and leads from it to the
 * other screens by replacing the scene. Starting a game is the one entry with conditions: it goes
 * through the name dialog until there is a usable own player, and then runs the action that the
 * derived scene handed in. The protocol decides which own player is meant and is passed on to the
 * screens opened.
 */
#include "menus/game_menu_scene.h"

#include "base/trace.h"
#include "consent/consent.h"
#include "db/sqlite_manager.h"
#include "engine/stage.h"
#include "menus/choose_type_game_scene.h"
#include "menus/modal_layer.h"
#include "menus/navigation.h"
#include "menus/select_player.h"
#include "menus/settings_scene.h"
#include "net/player_name.h"
#include "table/replay/select_replay.h"

using engine::stage;

GameMenuScene::GameMenuScene(Protocol protocol, look::Action play,
                             const std::vector<look::MenuEntry>& further)
    : protocol_(protocol), play_(std::move(play)) {
    createMenuFunction(further);
}

// The entries capture a bare this, so they must not be called once the scene is gone.
void GameMenuScene::createMenuFunction(const std::vector<look::MenuEntry>& further) {
    std::vector<look::MenuEntry> entries{
        {"Start Game", [this] { startGame(); }},
        {"Load Log", [this] { goToSelectReplay(); }},
        {"Settings", [this] { goToSettingsScene(); }},
        {"Statistics", [this] { goToSelectPlayer(); }},
    };
    entries.insert(entries.end(), further.begin(), further.end());
    look::addMenu(*this, entries);
    look::addBackButton(*this, goToBackToChooseTypeGameScene);
}

// The player is looked up at each tap, so a name stored in the meantime counts. The dialog gets
// the same action and runs it itself once its OK button finds a name stored.
void GameMenuScene::startGame() {
    base::trace("Call GoToKyokuScene");
    const auto own = SQLiteManager::getInstance()->ownPlayer(isNetwork(protocol_));
    if (!own) {
        addChild(std::make_shared<ModalLayer>(protocol_, play_), look::kPanelZ);
    } else if (isNetwork(protocol_) && !net::can_be_shown(own->name)) {
        // Stored before names were held to this, or by hand: every host would refuse it.
        askForAnotherName(net::NameRefusal::Unfit);
    } else {
        play_();
    }
}

void GameMenuScene::askForAnotherName(net::NameRefusal why) {
    addChild(std::make_shared<ModalLayer>(protocol_, play_, why), look::kPanelZ);
}

void GameMenuScene::goToSelectReplay() const {
    stage().replaceScene(SelectReplay::createScene(protocol_, tableMenus()));
}

void GameMenuScene::goToSettingsScene() const {
    stage().replaceScene(SettingsScene::createScene(protocol_));
}

void GameMenuScene::goToSelectPlayer() const {
    stage().replaceScene(SelectPlayer::createScene(protocol_));
}

void GameMenuScene::goToBackToChooseTypeGameScene() {
    stage().replaceScene(ChooseTypeGameScene::createScene(false, false));
}

// Both callbacks are static, so they can be handed to the base before this object exists.
SinglePlayerGameScene::SinglePlayerGameScene()
    : GameMenuScene(Protocol::UDS, goToKyokuScene, {{"Privacy Policy", consentButtonCallback}}) {}

void SinglePlayerGameScene::goToKyokuScene() {
    menus::openTable(Mode::Host, Protocol::UDS);
}

void SinglePlayerGameScene::consentButtonCallback() {
    askForConsentChange();
}

std::shared_ptr<engine::Scene> NetworkGameScene::createScene(net::NameRefusal why,
                                                             std::weak_ptr<engine::Node> box) {
    auto menu = std::make_shared<NetworkGameScene>();
    constexpr std::string_view kAsking = "ask for another name";
    // The callback is kept by the menu, so it holds a plain pointer; a shared one would make the
    // menu own itself.
    menu->schedule(std::string(kAsking), 0, [menu = menu.get(), why, box = std::move(box)](float) {
        // The weak pointer doesn't keep the box open, and it expires when the last owner lets go
        // of it. An empty one counts as expired, so the dialog then comes at the first call.
        if (!box.expired()) return;
        // Without this each later call would add another dialog.
        menu->unschedule(kAsking);
        menu->askForAnotherName(why);
    });
    return menu;
}

void NetworkGameScene::goToGameRoleScene() {
    menus::openRoleMenu();
}
