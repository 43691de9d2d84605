/*
 * Lists the players found in the stored scores of one kind of game and opens the statistics of the
 * one tapped. The list draws cleaned names, while the query takes the stored ones.
 */
#include "menus/select_player.h"

#include "base/catalogue.h"
#include "db/sqlite_manager.h"
#include "engine/stage.h"
#include "menus/navigation.h"
#include "menus/parts.h"
#include "menus/statistics_game_scene.h"

namespace {

std::vector<std::string> getPlayerNames(Protocol protocol) {
    return SQLiteManager::getInstance()->selectPlayersFromScores(isNetwork(protocol));
}

}  // namespace

SelectPlayer::SelectPlayer(Protocol protocol) {
    const auto names = getPlayerNames(protocol);
    look::addTitle(*this, base::tr("Statistics"));
    // Two stored names may draw alike, so a tap goes by the row.
    look::addChoiceList(
        *this, 0.2f * engine::kVisibleSize.width, menus::shownNames(names),
        [protocol, names](std::size_t index) {
            // `names` is the action's own copy, as the constructor has returned by the time of a
            // tap. The index fits because shownNames keeps the order.
            engine::stage().replaceScene(StatisticsGameScene::createScene(protocol, names[index]));
        });
    look::addNotice(*this, 0.33f,
                    names.empty() ? "No game has been finished yet" : "Choose a player");
    look::addBackButton(*this, [protocol] { menus::openGameMenu(protocol); });
}
