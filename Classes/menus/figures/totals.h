// One player's stored games, added up.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "db/statistics.h"

namespace menus {

using Total = std::int64_t;
using TotalsByKey = std::map<std::string, Total, std::less<>>;

// 0 for a key that is not there.
Total totalOf(const TotalsByKey& totals, std::string_view key);

struct WinTotals {
    Total tsumo = 0;
    Total ron = 0;

    Total both() const { return tsumo + ron; }
};

struct Totals {
    explicit Totals(const Statistics& record);

    Total wins() const { return riichiWins.both() + damatenWins.both() + openWins.both(); }

    Total games;
    std::array<Total, 4> places;  // how often the player came first, second, ...

    Total hands;
    Total handsWon;
    Total handsWonByOthers;
    Total draws;
    Total tenpaiDraws;
    Total dealIns;
    double dealInPoints;

    Total riichis;
    Total openHands;
    WinTotals riichiWins;
    WinTotals damatenWins;
    WinTotals openWins;
    Total winPoints;

    Total chis;
    Total pons;
    Total daiminkans;
    Total kakans;
    Total ankans;

    TotalsByKey yakus;
    TotalsByKey winningTiles;
    TotalsByKey dealInTiles;
};

}  // namespace menus
