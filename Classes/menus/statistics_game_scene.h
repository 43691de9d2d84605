// One player's statistics over all stored games of one kind. Its last rows open the yaku view, the
// tile view and the rating graph. The back key does nothing here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "menus/figures/statistics_rows.h"
#include "table/model/game_kind.h"

class StatisticsGameScene final : public engine::Scene {
public:
    StatisticsGameScene(Protocol protocol, const std::string& playerName, const Statistics& record);
    static std::shared_ptr<StatisticsGameScene> createScene(Protocol protocol,
                                                            const std::string& playerName);

private:
    // Null for a row that opens nothing.
    std::shared_ptr<engine::Node> createView(std::string_view key) const;

    const menus::Totals totals_;
    const menus::StatisticsRows statRows_;
    const std::vector<double> ratingHistory_;
};
