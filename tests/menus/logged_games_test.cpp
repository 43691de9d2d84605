// What the statistics screens show after real games, against figures counted here from the games'
// logs alone. A soak plays against the neural players.
#include <cstdlib>
#include <map>
#include <set>

#include "menus/menu_fixture.h"
#include "menus/real_games.h"
#include "menus/select_player.h"
#include "support/environment.h"
#include "table/kit/pai2d.h"

namespace {

using mahjong::Action;
using support::GameLog;
using support::Texts;

// How often, or how much of, each thing happened to one player.
class Tally {
public:
    // Adds up all the games of one player. The seat is looked up anew in each log's first event,
    // as it may differ from game to game. The name must be among the players of every log, or the
    // seat would point past the last of them.
    Tally(const std::vector<GameLog>& logs, const std::string& name) {
        for (const GameLog& log : logs) {
            const auto& names = *log.front().names;
            seat_ = std::ranges::find(names, name) - names.begin();
            for (const Action& event : log) count(event);
        }
    }

    // Something that never happened reads as 0, and asking for it adds no entry.
    double operator[](const std::string& what) const {
        return counts_.contains(what) ? counts_.at(what) : 0;
    }
    // Each yaku the player has won with, as name and han ("honiso/2"), dora aside. The yaku view
    // is checked against these.
    const std::set<std::string>& yakus() const { return yakus_; }

private:
    // Takes the events in the order they were played, because a win is judged by the calls and the
    // riichi before it in the same hand. The player's own events are also counted under their raw
    // type, which is where figures such as "chi", "ankan" and "hora" come from.
    void count(const Action& event) {
        const std::string& type = *event.type;
        if (event.actor == seat_) ++counts_[type];
        if (event.actor == seat_ &&
            std::set<std::string>{"chi", "pon", "daiminkan"}.contains(type)) {
            // exchange() returns the old flag, so only a hand's first call counts: a chi and then
            // a pon make one open hand. A closed kan is not in the set and leaves the hand closed.
            if (!std::exchange(open_, true)) ++counts_["open hands"];
        }
        // Follows the accepted riichi and not its declaration, as does the count of riichis.
        if (event.actor == seat_ && type == "reach_accepted") riichi_ = true;
        if (type == "start_kyoku") {
            ++counts_["hands"];
            // Both flags belong to a single hand. Left standing, they would turn a later damaten
            // win into a riichi or an open one.
            open_ = riichi_ = false;
        }
        // Other reasons for a drawn hand are not counted as exhaustive draws. The player's tenpai
        // flag adds 1 or 0.
        if (type == "ryukyoku" && event.reason == "fanpai") {
            ++counts_["draws"];
            counts_["ready"] += event.tenpais->at(seat_);
        }
        if (type == "hora") event.actor == seat_ ? countWin(event) : countLoss(event);
        if (type == "end_game") countPlace(*event.scores);
    }

    void countWin(const Action& win) {
        // Damaten is what remains: a closed hand won without riichi.
        const std::string kind = riichi_ ? "riichi" : open_ ? "open" : "damaten";
        for (const auto& yaku : *win.yakus) {
            const std::string &name = yaku.at(0), &han = yaku.at(1);
            // Matches dora, uradora and akadora. Their han are added up, so a win with three dora
            // adds 3, while any other yaku adds 1 for the win.
            if (name.ends_with("dora")) {
                counts_[name] += std::stoi(han);
            } else {
                // insert() returns the element whether or not it was there before, so one
                // expression both notes the yaku and names its counter.
                ++counts_[*yakus_.insert(name + "/" + han).first];
            }
        }
        // A winner who is also the target drew the tile himself.
        ++counts_[kind + (win.target == seat_ ? " tsumo" : " ron")];
        // The winner's whole change of score, while a loss is counted by the hand's points alone.
        counts_["points won"] += win.deltas->at(seat_);
        ++counts_["won on " + win.pai->toString()];
    }

    void countLoss(const Action& win) {
        // Counted before the return, so that wins by tsumo and wins off a third player are
        // included. Only a discard by this player goes on to count as a deal-in.
        ++counts_["others' wins"];
        if (win.target != seat_) return;
        ++counts_["deal-ins"];
        counts_["points paid"] += *win.hora_points;
        ++counts_["lost on " + win.pai->toString()];
    }

    // A tie goes to the seat that dealt earlier.
    void countPlace(const std::vector<int>& scores) {
        // One more than the number of seats ahead. Seats are negated so that the lower one wins a
        // tie: with 25000 each, seat 0 gives (25000, 0) and seat 2 gives (25000, -2), so seat 0 is
        // ahead. A seat is never ahead of itself.
        int place = 1;
        for (int other = 0; other < 4; ++other) {
            place += std::pair(scores[other], -other) > std::pair(scores[seat_], -seat_);
        }
        ++counts_["games"];
        ++counts_["place " + std::to_string(place)];
        counts_["places"] += place;
    }

    // The seat holds for one game and the two flags for one hand, while the counts and the yaku
    // run on through all the logs.
    int seat_ = 0;
    bool open_ = false;
    bool riichi_ = false;
    std::map<std::string, double> counts_;
    std::set<std::string> yakus_;
};

using Cell = testing::Matcher<const std::string&>;
using Row = std::vector<Cell>;

// Two decimals, rounded from single precision.
MATCHER_P2(Reads, number, unit, "reads " + std::to_string(number) + unit) {
    // The pattern demands exactly two decimals and the unit. The tolerance is the 0.005 that
    // rounding may take plus a little for single precision.
    return testing::Value(arg, testing::MatchesRegex(std::string("[0-9]+\\.[0-9]{2}") + unit)) &&
           std::abs(std::stod(arg) - number) < 0.0055;
}

// With nothing to divide by, the label stands alone, just as the screen shows no figure there.
Row mean(const Cell& label, double sum, double count, const char* unit = "") {
    return count == 0 ? Row{label} : Row{label, Reads(sum / count, unit)};
}
Row rate(const Cell& label, double part, double whole) {
    return mean(label, 100 * part, whole, "%");
}
// The count is added even where the rate is missing, so a row over nothing still has its "(0)".
Row times(const Cell& label, double part, double whole) {
    Row row = rate(label, part, whole);
    row.push_back("(" + std::to_string(static_cast<int>(part)) + ")");
    return row;
}

// The whole list in the order of the screen, spacers and headings included, since rows are
// compared by position. Each row names its own divisor: hands for the win rate, wins for the kinds
// of win, others' wins for the share of lost hands.
std::vector<Row> mainRows(const Tally& n) {
    const double hands = n["hands"], games = n["games"], wins = n["hora"];
    const double riichis = n["reach_accepted"];
    return {{"MAIN STAT"},
            {"Hands Played", std::to_string(static_cast<int>(hands))},
            rate("Riichi Rate", riichis, hands),
            rate("Open Hands Rate", n["open hands"], hands),
            rate("Lost Hands Rate", n["deal-ins"], hands),
            mean("Average Value of Hands Won", n["points won"], wins),
            {},
            {"RANK STAT"},
            times("Rank Rate 1st (times)", n["place 1"], games),
            times("Rank Rate 2nd (times)", n["place 2"], games),
            times("Rank Rate 3rd (times)", n["place 3"], games),
            times("Rank Rate 4th (times)", n["place 4"], games),
            mean("Rank Rate Average rank", n["places"], games),
            times("Top two (1st+2nd place) rate (times)", n["place 1"] + n["place 2"], games),
            {},
            {"WIN STAT"},
            times("Win Rate (times)", wins, hands),
            times("   Riichi & Tsumo Rate (times)", n["riichi tsumo"], wins),
            times("   Riichi & Ron Rate (times)", n["riichi ron"], wins),
            times("   Damaten & Tsumo Rate (times)", n["damaten tsumo"], wins),
            times("   Damaten & Ron Rate (times)", n["damaten ron"], wins),
            times("   Open Hand & Tsumo Rate (times)", n["open tsumo"], wins),
            times("   Open Hand & Ron Rate (times)", n["open ron"], wins),
            {},
            {"LOSS STAT"},
            times("Other player Win Rate (times)", n["others' wins"], hands),
            rate("   Percentage of Lost Hands", n["deal-ins"], n["others' wins"]),
            mean("      Average Points Discharged", n["points paid"], n["deal-ins"]),
            {},
            {"DRAW STAT"},
            times("Exhaustive Draw Rate (times)", n["draws"], hands),
            rate("   Tenpai Rate at an Exhaustive Draw", n["ready"], n["draws"]),
            {},
            {"RIICHI STAT"},
            times("Riichi Rate (times)", riichis, hands),
            times("   Riichi Success Rate (times)", n["riichi tsumo"] + n["riichi ron"], riichis),
            {},
            {"DORA STAT"},
            mean("Average Number of Dora", n["dora"], wins),
            mean("Average Number of Uradora", n["uradora"], wins),
            {},
            {"CALLING STAT"},
            rate("Chi Rate", n["chi"], hands),
            rate("Pon Rate", n["pon"], hands),
            rate("Daiminkan Rate", n["daiminkan"], hands),
            rate("Kakan Rate", n["kakan"], hands),
            rate("Ankan Rate", n["ankan"], hands),
            {},
            {"YAKU STAT"},
            {},
            {"TILES STAT"},
            {},
            {"RATE GRAPH"},
            {}};
}

class LoggedGames : public support::MenuTest {
protected:
    void checkMainRows(const Tally& tally) {
        const std::vector<Texts> shown = readList();
        const std::vector<Row> expected = mainRows(tally);
        // Has to stop here on a difference, as the loop uses one index for both lists.
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t row = 0; row < shown.size(); ++row) {
            EXPECT_THAT(shown[row], testing::ElementsAreArray(expected[row]));
        }
    }

    void checkYakuView(const Tally& tally) {
        std::set<std::string> listed;
        std::string han;
        for (const Texts& row : readList()) {
            // A row with a single text is a heading, and its han holds for the rows below until
            // the next one. Its first digit, or 40 for YAKUMAN, completes the "name/han" key under
            // which the tally counts.
            if (row.size() == 1) han = row[0] == "YAKUMAN" ? "40" : row[0].substr(0, 1);
            if (row.size() <= 1) continue;
            const std::string yaku = *listed.insert(row[0] + "/" + han).first;
            EXPECT_THAT(row, testing::ElementsAreArray(times(row[0], tally[yaku], tally["hora"])));
        }
        EXPECT_EQ(listed.size(), 52u);
        // Catches a yaku won in the games that has no row at all, which the loop over the rows
        // could not notice.
        EXPECT_THAT(listed, testing::IsSupersetOf(tally.yakus()));
    }

    void checkTileView(const Tally& tally) {
        const std::vector<Texts> shown = readList();
        std::string tiles;
        // Row 0 holds no tile.
        for (std::size_t row = 1; row < shown.size(); ++row) {
            // The tile is drawn as a picture and is not among the row's texts, so it is read from
            // the row's first child. For the same reason both expected halves drop their label
            // before they are compared.
            const auto picture = std::dynamic_pointer_cast<Pai2D>(scrollToRow(row).children()[0]);
            const std::string tile = picture->toString();
            tiles += tile;
            Row expected = times(tile, tally["won on " + tile], tally["hora"]);
            const Row lost = times(tile, tally["lost on " + tile], tally["deal-ins"]);
            expected.insert(expected.end(), lost.begin() + 1, lost.end());
            EXPECT_THAT(shown[row], testing::ElementsAreArray(expected.begin() + 1, expected.end()))
                << tile;
        }
        // All 37 kinds in order, red fives after the plain ones. Tiles that nobody won or lost on
        // must be listed too.
        EXPECT_EQ(tiles, "1m2m3m4m5m5mr6m7m8m9m1p2p3p4p5p5pr6p7p8p9p1s2s3s4s5s5sr6s7s8s9sESWNPFC");
    }
};

TEST_F(LoggedGames, EveryFigureOfEveryPlayerAgreesWithTheLogs) {
    const auto logs = support::soaking() ? support::playLocalGames("Aki", support::rounds(8),
                                                                   support::Opponents::Neural)
                                         : support::playLocalGames("Aki", 8);

    driver.show(SelectPlayer::createScene(Protocol::UDS));
    for (const std::string name : {"Aki", "SUO1", "SUO2", "SUO3"}) {
        SCOPED_TRACE(name);
        const Tally tally(logs, name);
        // Every player needs a win and a deal-in, otherwise the rows that divide by them would be
        // compared while empty.
        ASSERT_GT(tally["hora"] * tally["deal-ins"], 0);
        tapRow(name);
        checkMainRows(tally);
        tapRow("YAKU STAT");
        checkYakuView(tally);
        tapBackButton();
        tapRow("TILES STAT");
        checkTileView(tally);
        tapBackButton();
        // The first step back leaves the tiles, the second the player's statistics, so the next
        // name can be tapped in the list of players.
        tapBackButton();
    }
}

}  // namespace
