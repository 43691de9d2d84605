/*
 * Builds the tile view by walking a fixed list of tiles and looking each up by its text in the two
 * maps, so the order of the rows doesn't depend on the order of the map keys.
 */
#include "menus/figures/number_texts.h"
#include "menus/figures/statistics_rows.h"

namespace menus {
namespace {

using mahjong::Pai;

// Each red five follows its plain twin.
std::vector<Pai> everyTile() {
    // Numbers count from 0 within a suit, so a five is 4.
    constexpr int kFive = 4;
    std::vector<Pai> tiles;
    for (int kind = 0; kind < mahjong::NUM_KINDS; ++kind) {
        const Pai pai = Pai::from_id(kind);
        tiles.push_back(pai);
        if (!pai.is_honor() && pai.number == kFive) tiles.emplace_back(pai.type, kFive, true);
    }
    return tiles;
}

}  // namespace

std::vector<TileStatRow> assemblyPaiStat2(const TotalsByKey& winningTileTotals,
                                          const TotalsByKey& dealInTileTotals, Total wins,
                                          Total dealIns) {
    std::vector<TileStatRow> rows;
    for (const Pai pai : everyTile()) {
        const std::string key = pai.toString();
        // A tile in just one map keeps its row, and its total on the other side is 0. With 3 of 12
        // wins on it and no deal-in, the rates are 25% and 0%.
        if (!winningTileTotals.contains(key) && !dealInTileTotals.contains(key)) continue;
        const Total won = totalOf(winningTileTotals, key);
        const Total lost = totalOf(dealInTileTotals, key);
        rows.push_back({pai,
                        {percentText(won, wins), countText(won), percentText(lost, dealIns),
                         countText(lost)}});
    }
    return rows;
}

}  // namespace menus
