/*
 * Turns one player's summed games into the lines of the statistics screen, top to bottom. Each
 * section builder takes the same read-only totals and returns a heading followed by its rows;
 * assemblyStatRows joins the sections in a fixed order, puts a spacer after each and closes with
 * the rows that open the other views. The keys are views of string literals, so they outlive the
 * rows. A total of zero below the line needs no check here, since the number texts turn it into an
 * empty value.
 */
#include "menus/figures/statistics_rows.h"

#include <initializer_list>

#include "menus/figures/number_texts.h"

namespace menus {
namespace {

using Row = StatisticsRow;

Row rate(std::string_view key, Total part, Total whole) {
    return {key, percentText(part, whole)};
}

Row average(std::string_view key, double sum, Total count) {
    return {key, averageText(sum, count)};
}

// Takes the row by value, so a row fresh from rate, average or share can be marked in one
// expression. A depth of 2 is for a detail of a detail, as in the loss section.
Row detail(Row row, int depth = 1) {
    row.depth = depth;
    return row;
}

StatisticsRows mainSection(const Totals& t) {
    return {Row::heading("MAIN STAT"),
            {"Hands Played", std::to_string(t.hands)},
            rate("Riichi Rate", t.riichis, t.hands),
            rate("Open Hands Rate", t.openHands, t.hands),
            rate("Lost Hands Rate", t.dealIns, t.hands),
            average("Average Value of Hands Won", t.winPoints, t.wins())};
}

// The average rank divides by the four places added up, not by the games. Places of 2, 1, 0 and 1
// give (2 + 2 + 0 + 4) / 4 = 2.
StatisticsRows rankSection(const Totals& t) {
    const auto [first, second, third, fourth] = t.places;
    return {Row::heading("RANK STAT"),
            Row::share("Rank Rate 1st (times)", first, t.games),
            Row::share("Rank Rate 2nd (times)", second, t.games),
            Row::share("Rank Rate 3rd (times)", third, t.games),
            Row::share("Rank Rate 4th (times)", fourth, t.games),
            average("Rank Rate Average rank", first + 2 * second + 3 * third + 4 * fourth,
                    first + second + third + fourth),
            {"Top two (1st+2nd place) rate (times)",
             percentText(percentage(first, t.games) + percentage(second, t.games)),
             countText(first + second)}};
}

StatisticsRows winSection(const Totals& t) {
    // A share of the wins, not of the hands: with 10 wins in 40 hands, 3 of them by riichi and
    // tsumo, the win rate is 25% and this row 30%. The six kinds are the very terms of wins(), so
    // together they make up the whole.
    const auto kind = [&t](std::string_view key, Total wins) {
        return detail(Row::share(key, wins, t.wins()));
    };
    return {Row::heading("WIN STAT"),
            Row::share("Win Rate (times)", t.wins(), t.hands),
            kind("Riichi & Tsumo Rate (times)", t.riichiWins.tsumo),
            kind("Riichi & Ron Rate (times)", t.riichiWins.ron),
            kind("Damaten & Tsumo Rate (times)", t.damatenWins.tsumo),
            kind("Damaten & Ron Rate (times)", t.damatenWins.ron),
            kind("Open Hand & Tsumo Rate (times)", t.openWins.tsumo),
            kind("Open Hand & Ron Rate (times)", t.openWins.ron)};
}

// Each row narrows the one before: of 20 hands won by others, 5 deal-ins are 25%, and 30000 points
// over those 5 average 6000.
StatisticsRows lossSection(const Totals& t) {
    return {Row::heading("LOSS STAT"),
            Row::share("Other player Win Rate (times)", t.handsWonByOthers, t.hands),
            detail(rate("Percentage of Lost Hands", t.dealIns, t.handsWonByOthers)),
            detail(average("Average Points Discharged", t.dealInPoints, t.dealIns), 2)};
}

StatisticsRows drawSection(const Totals& t) {
    return {Row::heading("DRAW STAT"), Row::share("Exhaustive Draw Rate (times)", t.draws, t.hands),
            detail(rate("Tenpai Rate at an Exhaustive Draw", t.tenpaiDraws, t.draws))};
}

StatisticsRows riichiSection(const Totals& t) {
    return {Row::heading("RIICHI STAT"), Row::share("Riichi Rate (times)", t.riichis, t.hands),
            detail(Row::share("Riichi Success Rate (times)", t.riichiWins.both(), t.riichis))};
}

// These keys carry no han, unlike those of the yaku view. A key that was never counted adds up to
// 0, so the average is then zero and not empty, as long as a hand was won.
StatisticsRows doraSection(const Totals& t) {
    return {Row::heading("DORA STAT"),
            average("Average Number of Dora", totalOf(t.yakus, "dora"), t.handsWon),
            average("Average Number of Uradora", totalOf(t.yakus, "uradora"), t.handsWon)};
}

StatisticsRows callingSection(const Totals& t) {
    return {Row::heading("CALLING STAT"),          rate("Chi Rate", t.chis, t.hands),
            rate("Pon Rate", t.pons, t.hands),     rate("Daiminkan Rate", t.daiminkans, t.hands),
            rate("Kakan Rate", t.kakans, t.hands), rate("Ankan Rate", t.ankans, t.hands)};
}

}  // namespace

StatisticsRow StatisticsRow::share(std::string_view key, Total part, Total whole) {
    return {key, percentText(part, whole), countText(part)};
}

StatisticsRows assemblyStatRows(const Totals& totals) {
    StatisticsRows rows;
    for (const auto section : {mainSection, rankSection, winSection, lossSection, drawSection,
                               riichiSection, doraSection, callingSection}) {
        // The returned vector lives until the loop ends, so its rows can be moved out.
        for (Row& row : section(totals)) rows.push_back(std::move(row));
        rows.emplace_back();
    }
    for (const std::string_view view : {kYakuViewKey, kTileViewKey, kRateGraphKey}) {
        rows.push_back({.key = view, .isHeading = true, .opensView = true});
        rows.emplace_back();
    }
    return rows;
}

}  // namespace menus
