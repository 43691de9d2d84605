// The three views that the statistics screen lays over itself.
#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"
#include "menus/figures/statistics_rows.h"

// Hides the screen below and takes its touches, until the back button removes it.
class StatisticsView : public engine::Layer {
protected:
    explicit StatisticsView(std::string_view titleKey);
};

class YakusStatModalLayer final : public StatisticsView {
public:
    explicit YakusStatModalLayer(menus::StatisticsRows rows);
};

class PaisStatModalLayer final : public StatisticsView {
public:
    explicit PaisStatModalLayer(std::vector<menus::TileStatRow> rows);
};

class RateGraphModalLayer final : public StatisticsView {
public:
    // The rating after each game, the oldest first.
    explicit RateGraphModalLayer(std::vector<double> ratings);
};
