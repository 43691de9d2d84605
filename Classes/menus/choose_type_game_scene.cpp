/*
 * Builds the mode menu, whose two entries open the same game menu and differ only in the protocol
 * they pass: TCP for a network game, UDS for a local one. The flag `first` merely adds a trace
 * line.
 */
#include "menus/choose_type_game_scene.h"

#include "base/trace.h"
#include "consent/consent.h"
#include "db/sqlite_manager.h"
#include "menus/navigation.h"

ChooseTypeGameScene::ChooseTypeGameScene(bool first, bool /*consent*/) {
    const std::lock_guard lock(cmutex_);
    base::trace("Nonpersonilized value  {}", SQLiteManager::getInstance()->nonpersonalized());
    if (first) base::trace("ChooseTypeGameScene: setting up advertising");
    base::trace("ChooseTypeGameScene: creating the keyboard listener");
    look::addMenu(
        *this, {{"Network Game", goToNetworkGameScene}, {"Local Game", goToSinglePlayerGameScene}});
}

void ChooseTypeGameScene::goToNetworkGameScene() {
    menus::openGameMenu(Protocol::TCP);
}

void ChooseTypeGameScene::goToSinglePlayerGameScene() {
    menus::openGameMenu(Protocol::UDS);
}
