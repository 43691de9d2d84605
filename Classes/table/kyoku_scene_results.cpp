// The screens that open over the table when a hand or the game has ended.
#include "table/kyoku_scene.h"
#include "table/results/end_game_score_layer.h"
#include "table/results/end_kyouku_scene.h"

void KyokuScene::openHandResult(const table::HandResult& result) {
    const ResultContext context{protocol_, From::Table, static_cast<float>(timeout_)};
    engine::stage().pushScene(EndKyoukuScene::createScene(result, context));
}

// Closing the client is what lets a local server finish and store the game.
void KyokuScene::openFinalRanking() {
    const ResultContext context{protocol_, From::Table, static_cast<float>(timeout_)};
    const auto closeClient = [this] {
        if (const auto client = getClient()) client->stop();
    };
    addChild(EndGameScoreLayer::create(state(), context, menus_, closeClient), look::kPanelZ);
}
