// The first screen of the statistics: every player who has a stored game of one kind.
#pragma once

#include <memory>

#include "table/kit/look.h"
#include "table/model/game_kind.h"

class SelectPlayer final : public look::Screen {
public:
    explicit SelectPlayer(Protocol protocol);
    static std::shared_ptr<SelectPlayer> createScene(Protocol protocol) {
        return std::make_shared<SelectPlayer>(protocol);
    }
};
