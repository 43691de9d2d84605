/*
 * Lays the yaku out in fixed groups by han and fills in the player's counts. The number and order
 * of the rows never depend on the counts, because a missing yaku leaves a spacer: 52 names, 6
 * headings and 5 gaps make 63 rows. Whoever shows them can thus rely on a row's position.
 */
#include <fmt/core.h>

#include "core/yaku.h"
#include "menus/figures/statistics_rows.h"

namespace menus {
namespace {

// The han is part of the lookup key, so a changed value here finds other counts.
struct YakuGroup {
    std::string_view heading;
    int han;
    std::vector<std::string_view> names;
};

// A yaku that loses a han in an open hand stands in two groups, and is counted apart in each.
const std::vector<YakuGroup> kGroups{
    {"1 HAN",
     1,
     {"reach", "tanyaochu", "menzenchin_tsumoho", "ipeko", "haku", "hatsu", "chun", "bakaze",
      "jikaze", "pinfu", "chankan", "haiteiraoyue", "hoteiraoyui", "rinshankaiho", "ippatsu",
      "sanshokudojun", "ikkitsukan", "honchantaiyao"}},
    {"2 HAN",
     2,
     {"sanshokudojun", "ikkitsukan", "honchantaiyao", "toitoiho", "sanshokudoko", "honroto",
      "sananko", "sankantsu", "shosangen", "chitoitsu", "double_reach", "honiso", "junchantaiyao"}},
    {"3 HAN", 3, {"ryanpeko", "honiso", "junchantaiyao"}},
    {"5 HAN", 5, {"nagashimangan", "chiniso"}},
    {"6 HAN", 6, {"chiniso"}},
    {"YAKUMAN",
     mahjong::YAKUMAN_HAN,
     {"kokushimuso", "kokushimuso13", "suankotanki", "suanko", "daisangen", "shosushi", "daisushi",
      "tsuiso", "chinroto", "ryuiso", "churenpoton", "churenpoton9", "sukantsu", "tenho", "chiho"}},
};

}  // namespace

StatisticsRows assemblyYakuStat(const TotalsByKey& yakuCounts, Total wins) {
    StatisticsRows rows;
    for (const YakuGroup& group : kGroups) {
        // The stored key is the name with the han right behind it: "honiso" is looked up as
        // "honiso2" in one group and as "honiso3" in the next.
        const auto find = [&](std::string_view name) {
            return yakuCounts.find(fmt::format("{}{}", name, group.han));
        };
        // A gap between groups, with none before the first.
        if (!rows.empty()) rows.emplace_back();
        const bool listed = find(group.names.front()) != yakuCounts.end();
        rows.push_back(listed ? StatisticsRow::heading(group.heading) : StatisticsRow{});
        for (const std::string_view name : group.names) {
            const auto entry = find(name);
            // The test is for the entry, not its count: a stored 0 still gets a row.
            rows.push_back(entry != yakuCounts.end()
                               ? StatisticsRow::share(name, entry->second, wins)
                               : StatisticsRow{});
        }
    }
    return rows;
}

}  // namespace menus
