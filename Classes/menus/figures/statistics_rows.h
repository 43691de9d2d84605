// The rows of the statistics screen and of its yaku and tile views, as texts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/pai.h"
#include "menus/figures/totals.h"

namespace menus {

// The rows that open a view.
inline constexpr std::string_view kYakuViewKey = "YAKU STAT";
inline constexpr std::string_view kTileViewKey = "TILES STAT";
inline constexpr std::string_view kRateGraphKey = "RATE GRAPH";

// A default row is a spacer.
struct StatisticsRow {
    std::string_view key{};  // a key of the catalogue
    std::string value{};
    std::string count{};
    int depth = 0;  // above 0 for a row that details the one before it
    bool isHeading = false;
    bool opensView = false;

    static StatisticsRow heading(std::string_view key) { return {.key = key, .isHeading = true}; }
    // The part as a percentage of the whole, with its count.
    static StatisticsRow share(std::string_view key, Total part, Total whole);

    bool isSpacer() const { return key.empty(); }
};
using StatisticsRows = std::vector<StatisticsRow>;

struct TileStatRow {
    mahjong::Pai pai;
    std::array<std::string, 4> texts;  // the rate and count of wins, then of deal-ins
};

StatisticsRows assemblyStatRows(const Totals& totals);

// The yaku by their han. One that `yakuCounts` lacks leaves a spacer in its place.
StatisticsRows assemblyYakuStat(const TotalsByKey& yakuCounts, Total wins);

// A row for each tile that either map names, in the order of a hand.
std::vector<TileStatRow> assemblyPaiStat2(const TotalsByKey& winningTileTotals,
                                          const TotalsByKey& dealInTileTotals, Total wins,
                                          Total dealIns);

}  // namespace menus
