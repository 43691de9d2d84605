// How the statistics screens behave; their figures are checked against the logs of real games.
#include "engine/canvas.h"
#include "menus/line_chart.h"
#include "menus/menu_fixture.h"
#include "menus/select_player.h"
#include "menus/statistics_game_scene.h"
#include "menus/statistics_views.h"

namespace {

using engine::Point;
using support::Texts;
using testing::ElementsAre;
using testing::IsEmpty;

class StatisticsScreens : public support::MenuTest {
protected:
    // A local game counts 4 hands and a network game 9, so the total tells which games went into
    // it. A failed ASSERT leaves only this helper, and the test goes on.
    void storeGame(const std::string& name, bool network) {
        CompletedGame game;
        game.stats[name].rates_ = {1500};
        game.stats[name].kyouku_count_ = {network ? 9 : 4};
        ASSERT_TRUE(database.onGameCompleted(game, network));
    }

    // The corners of the red line, in the chart's own space.
    std::vector<Point> showGraph(std::vector<double> ratings) {
        driver.show(support::sceneWith(std::make_shared<RateGraphModalLayer>(std::move(ratings))));
        std::vector<Point> corners;
        for (const auto& shape : driver.find<engine::Canvas>()->shapes()) {
            const auto* line = std::get_if<engine::Canvas::Line>(&shape);
            if (!line) continue;
            // The lines form a chain, so only the first gives its start and each one its end: two
            // lines make three corners. Other shapes of the canvas are skipped.
            if (corners.empty()) corners.push_back(line->from);
            corners.push_back(line->to);
        }
        return corners;
    }
};

TEST_F(StatisticsScreens, EachKindOfGameHasItsOwnPlayersAndFigures) {
    for (const bool network : {false, false, true}) storeGame("Aki", network);
    storeGame("Guest", true);

    driver.show(SelectPlayer::createScene(Protocol::UDS));
    EXPECT_THAT(readList(), ElementsAre(Texts{"Aki"}));
    tapRow("Aki");
    // Two local games of 4 hands make 8; the 9 of the network game must not be added.
    EXPECT_THAT(readList()[1], ElementsAre("Hands Played", "8"));

    driver.show(SelectPlayer::createScene(Protocol::TCP));
    tapRow("Aki");
    EXPECT_THAT(readList()[1], ElementsAre("Hands Played", "9"));
    driver.pressBack();
    // The back key must not quit the app from here. The button on the screen then leads to the
    // list, where both network players stand.
    EXPECT_FALSE(driver.stage().isQuitting());
    tapBackButton();
    EXPECT_THAT(readList(), ElementsAre(Texts{"Aki"}, Texts{"Guest"}));
}

TEST_F(StatisticsScreens, AViewTakesTheTapsAndItsBackButtonClosesOnlyItself) {
    driver.show(StatisticsGameScene::createScene(Protocol::UDS, "nobody"));
    // This row is a heading and opens no view, unlike the three below.
    tapRow("MAIN STAT");
    EXPECT_FALSE(driver.find<StatisticsView>());

    for (const std::string key : {"YAKU STAT", "TILES STAT", "RATE GRAPH"}) {
        tapRow(key);
        // The labels include those of the screen underneath. If a tap went through the view, a row
        // below would open a second one, and the count of 1 would fail.
        for (const auto& label : driver.findAll<engine::Label>()) driver.tap(*label);
        EXPECT_EQ(driver.findAll<StatisticsView>().size(), 1u) << key;
        tapBackButton();
        EXPECT_FALSE(driver.find<StatisticsView>()) << key;
    }
    EXPECT_TRUE(driver.running<StatisticsGameScene>());
}

TEST_F(StatisticsScreens, TheGraphScalesItsAxesToTheRatings) {
    // The lowest rating lies at 0 and the highest at 828, with the others in proportion: 1510 is
    // 10 of 40 above the lowest, so 828 * 10 / 40 = 207. Each game moves 414 to the right. The
    // rating axis is marked at quarters of the range, here every 10.
    EXPECT_THAT(showGraph({1500, 1540, 1510}),
                ElementsAre(Point{414, 0}, Point{828, 828}, Point{1242, 207}));
    EXPECT_THAT(driver.texts(), ElementsAre("RATE GRAPH", "1", "1510", "2", "1520", "3", "1530",
                                            "4", "1540", "Number of Games", "Rating"));
}

TEST_F(StatisticsScreens, TheGraphOfEqualRatingsIsFlatAndThatOfOneOrNoneHasNoLine) {
    // Equal ratings leave no range to scale by, so the line runs at half height, 414 of 828.
    EXPECT_THAT(showGraph({1990, 1990}), ElementsAre(Point{414, 414}, Point{828, 414}));
    EXPECT_THAT(showGraph({1529.94}), IsEmpty());
    // All four marks of the rating axis show the one rating, cut to 1529 and not rounded up to
    // 1530. With no ratings at all, only the titles remain.
    EXPECT_EQ(std::ranges::count(driver.texts(), "1529"), 4);
    EXPECT_THAT(showGraph({}), IsEmpty());
    EXPECT_THAT(driver.texts(), ElementsAre("RATE GRAPH", "Number of Games", "Rating"));
}

}  // namespace
