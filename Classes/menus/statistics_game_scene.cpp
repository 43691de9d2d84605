/*
 * Shows one player's figures as a list of rows, some of which open a further view. createScene
 * fetches the summed record, and the constructor turns it into totals and those into rows, all of
 * which stay fixed while the scene lives. A tap passes the key of its row to createView, which
 * builds the matching view from the same totals or from the rating history.
 */
#include "menus/statistics_game_scene.h"

#include "db/sqlite_manager.h"
#include "engine/stage.h"
#include "menus/parts.h"
#include "menus/select_player.h"
#include "menus/statistics_list.h"
#include "menus/statistics_views.h"
#include "net/player_name.h"

// The rows are computed from totals_ and not from `record`, so totals_ has to stay declared before
// statRows_ in the class: members are initialised in that order.
StatisticsGameScene::StatisticsGameScene(Protocol protocol, const std::string& playerName,
                                         const Statistics& record)
    : totals_(record), statRows_(menus::assemblyStatRows(totals_)), ratingHistory_(record.rates_) {
    look::addBackdrop(*this);
    look::addTitle(*this, net::shown_name(playerName));
    // Six rows of 120 make the visible part 720 high, and the rest is reached by scrolling.
    const auto list = menus::addStatisticsList(
        *this, statRows_, {.rowHeight = 120, .rowsInView = 6, .fontSize = look::kScale * 32});
    list->onRowTapped([this](std::size_t index, engine::Node&, engine::Point) {
        addChild(createView(statRows_[index].key), look::kPanelZ);
    });
    look::addNotice(*this, 0.24f, "Scroll down for more: yaku, tiles and the rating graph");
    look::addBackButton(
        *this, [protocol] { engine::stage().replaceScene(SelectPlayer::createScene(protocol)); });
}

std::shared_ptr<StatisticsGameScene> StatisticsGameScene::createScene(
    Protocol protocol, const std::string& playerName) {
    // Both the query and the lookup below take the name as stored. The form drawn in the title may
    // differ from it.
    auto records = SQLiteManager::getInstance()->getScoresData(playerName, isNetwork(protocol),
                                                               SQLiteManager::Maps::Summed);
    return std::make_shared<StatisticsGameScene>(protocol, playerName, records[playerName]);
}

std::shared_ptr<engine::Node> StatisticsGameScene::createView(std::string_view key) const {
    if (key == menus::kYakuViewKey) {
        return std::make_shared<YakusStatModalLayer>(
            menus::assemblyYakuStat(totals_.yakus, totals_.wins()));
    }
    if (key == menus::kTileViewKey) {
        // The order of the arguments matters: the two sets of tiles come first, then the number of
        // wins and of deal-ins.
        return std::make_shared<PaisStatModalLayer>(menus::assemblyPaiStat2(
            totals_.winningTiles, totals_.dealInTiles, totals_.wins(), totals_.dealIns));
    }
    if (key == menus::kRateGraphKey) return std::make_shared<RateGraphModalLayer>(ratingHistory_);
    return nullptr;
}
