/*
 * Shows one card with three columns, each a caption above its value, and a button back to the game
 * menu. The figures are read from the database once, when the scene is built.
 */
#include "menus/statistic_scene.h"

#include <fmt/core.h>

#include "base/catalogue.h"
#include "db/sqlite_manager.h"
#include "menus/navigation.h"
#include "net/player_name.h"

namespace {

void addColumn(engine::Node& card, float x, std::string_view key, std::string_view value) {
    // Text wider than a third of the card is made smaller, so a long name or translation stays in
    // its column.
    const auto addText = [&](std::string_view text, float y) {
        look::addLabel(card, text, 48, card.size().at(x, y), {0.5f, 0.5f}, look::kSettingsText)
            ->shrinkToFit(0.33f * card.size().width);
    };
    addText(base::tr(key), 0.72f);
    addText(value, 0.3f);
}

}  // namespace

StatisticScene::StatisticScene(Protocol protocol) {
    showRating(protocol);
    look::addTextButton(*this, "OK", [protocol] { menus::openGameMenu(protocol); });
}

void StatisticScene::showRating(Protocol protocol) {
    const auto card = add<engine::Sprite>("rate_920_120.png");
    card->setSize(card->size() * look::kScale);
    card->setPosition(engine::kVisibleSize.at(0.5f, 2.0f / 3));

    // Without an own player the captions stay and the values are empty.
    const auto own = SQLiteManager::getInstance()->ownPlayer(isNetwork(protocol));
    addColumn(*card, 0.2f, "Name", own ? net::shown_name(own->name) : "");
    // Two decimals, so 1500 shows as "1500.00".
    addColumn(*card, 0.5f, "Rate", own ? fmt::format("{:.2f}", own->rating) : "");
    addColumn(*card, 0.8f, "Number of Games", own ? std::to_string(own->games_played) : "");
}
