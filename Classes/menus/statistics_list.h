// Draws statistics rows as a list: centred headings, dark spacers, and labels with their figures.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/list_view.h"
#include "menus/figures/statistics_rows.h"

namespace menus {

struct StatisticsListStyle {
    float rowHeight;
    std::size_t rowsInView;
    float fontSize;
};

std::shared_ptr<engine::ListView> addStatisticsList(engine::Node& screen, StatisticsRows rows,
                                                    StatisticsListStyle style);

}  // namespace menus
