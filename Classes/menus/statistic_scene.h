// The rating card: the device's own player with rating and number of games.
#pragma once

#include <memory>

#include "table/kit/look.h"
#include "table/model/game_kind.h"

class StatisticScene final : public look::Screen {
public:
    explicit StatisticScene(Protocol protocol);
    static std::shared_ptr<StatisticScene> createScene(Protocol protocol) {
        return std::make_shared<StatisticScene>(protocol);
    }

private:
    void showRating(Protocol protocol);
};
