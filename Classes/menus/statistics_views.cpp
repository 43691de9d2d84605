/*
 * Builds the yaku table, the tile table and the rating graph as layers over the statistics screen.
 * The base constructor puts up the backdrop, the title and the back button, and then the derived
 * one adds its own list or chart. The heading and the tile rows go through the same column
 * function, which keeps them aligned.
 */
#include "menus/statistics_views.h"

#include "base/catalogue.h"
#include "menus/line_chart.h"
#include "menus/parts.h"
#include "menus/statistics_list.h"
#include "table/kit/pai2d.h"

namespace {

using engine::kVisibleSize;

constexpr float kViewScale = 1.35f;
constexpr float kViewFontSize = kViewScale * 32;

constexpr float kTileRowHeight = 120;
constexpr engine::Size kTileListSize{static_cast<int>(0.99f * kVisibleSize.width),
                                     8 * kTileRowHeight};

// The centres lie at 0.2, 0.4, 0.6 and 0.8 of the row's width. A label wraps at 0.18 of it, which
// leaves a gap of 0.02 between neighbours. The row must have its size by now.
void addTileColumns(engine::Node& row, const std::array<std::string, 4>& texts) {
    constexpr float kColumnShare = 0.2f;
    float x = 0;
    for (const std::string& text : texts) {
        x += kColumnShare;
        look::addLabel(row, base::tr(text), kViewFontSize, row.size().at(x, 0.5f))
            ->wrap(0.9f * kColumnShare * row.size().width, engine::Label::Align::Center);
    }
}

void buildTileRow(const menus::TileStatRow& stat, engine::Node& row) {
    const auto tile = row.add<Pai2D>(stat.pai);
    tile->setRepresent("kawa0");
    tile->setAnchor(menus::kLeftMiddle);
    tile->setPosition(row.size().at(0.05f, 0.5f));
    tile->setScale(kViewScale);
    addTileColumns(row, stat.texts);
}

}  // namespace

StatisticsView::StatisticsView(std::string_view titleKey) {
    look::addBackdrop(*this);
    look::addTitle(*this, base::tr(titleKey));
    look::addBackButton(*this, [this] { removeFromParent(); });
}

YakusStatModalLayer::YakusStatModalLayer(menus::StatisticsRows rows)
    : StatisticsView(menus::kYakuViewKey) {
    look::onRowTapped(*menus::addStatisticsList(
        *this, std::move(rows), {.rowHeight = 100, .rowsInView = 8, .fontSize = kViewFontSize}));
}

PaisStatModalLayer::PaisStatModalLayer(std::vector<menus::TileStatRow> rows)
    : StatisticsView(menus::kTileViewKey) {
    // Counts the heading as well, and is taken before the rows are moved into the closure below.
    const std::size_t rowCount = rows.size() + 1;
    const auto buildRow = [rows = std::move(rows)](std::size_t index, engine::Node& row) {
        if (index == 0) {
            addTileColumns(
                row, {"Win Rate", "Number of Wins", "Lost Hands Rate", "Number of Lost Hands"});
            look::addRule(row, look::kBrass);
        } else {
            // Row 0 is the heading, so row 1 shows rows[0].
            buildTileRow(rows[index - 1], row);
            look::addRule(row);
        }
    };
    const auto list = look::addList(*this, kTileListSize, kTileRowHeight, buildRow);
    look::onRowTapped(*list);
    list->reload(rowCount);
}

RateGraphModalLayer::RateGraphModalLayer(std::vector<double> ratings)
    : StatisticsView(menus::kRateGraphKey) {
    const LineChart::Style style{.width = static_cast<int>(0.75f * kVisibleSize.width),
                                 .heightRatio = 0.5,
                                 .divisions = 4,
                                 .lineWidth = 8,
                                 .fontSize = 48,
                                 .xTitle = "Number of Games",
                                 .yTitle = "Rating"};
    const auto chart = add<LineChart>(style, std::move(ratings));
    // Centres the chart: at a visible width of 1920 it is 1440 wide and starts at 240.
    chart->setPosition({(kVisibleSize.width - style.width) / 2, 190});
    chart->drawBase();
    chart->drawData();
}
