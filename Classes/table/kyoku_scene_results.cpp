// The screens that open over the table when a hand or the game has ended.
#include "table/kyoku_scene.h"

void KyokuScene::openHandResult(const table::HandResult& /*result*/) {}

void KyokuScene::openFinalRanking() {
    getClient()->stop();
    if (isNetwork(protocol_)) menus_.openGameMenu(protocol_);
}
