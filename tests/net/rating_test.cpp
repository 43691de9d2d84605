/*
 * Checks the rating formula on its own and then through computeRate, which takes a GameResult and
 * leaves its effect in the database, where the tests read it back. The database is a shared
 * singleton, so the tests that call computeRate set it up and seed the rows they need first. The
 * remaining tests look at the averages traced after a served game and at the bounds of a
 * confidence interval.
 */
#include "net/rating.h"

#include "db/sqlite_manager.h"
#include "net/confidence_interval.h"
#include "net/served_game.h"
#include "support/trace_capture.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::HasSubstr;

PlayerRow network_row(const std::string& name) {
    return SQLiteManager::getInstance()->selectPlayersParticipantsData({name}, true).at(0);
}

TEST(Rating, MovesLessWithExperienceAndTowardsTheTable) {
    // The expected factors fit 1 minus 0.002 per game, held at 0.2 from 400 games on: 399 games
    // give 0.202, 250 give 0.5 and 900 still 0.2. First to fourth place bring 30, 10, -10 and -30,
    // and a table average 400 above one's own rating adds 10.
    EXPECT_DOUBLE_EQ(rating_after(1500, 399, 1, 1500), 1500 + 0.202 * 30);
    EXPECT_DOUBLE_EQ(rating_after(1500, 400, 4, 1500), 1500 - 0.2 * 30);
    EXPECT_DOUBLE_EQ(rating_after(1500, 900, 2, 1900), 1500 + 0.2 * (10 + 10));
    EXPECT_DOUBLE_EQ(rating_after(1900, 250, 3, 1500), 1900 + 0.5 * (-10 - 10));
}

// The servers seat no two players of one name, and the rating does not count on it.
TEST(Rating, AveragesOverTheFourSeatsWhenTwoShareAName) {
    SQLiteManager& db = *SQLiteManager::getInstance();
    db.setUp();
    db.insertPlayersData("Me", PlayerKind::Self, 1700.0, 99, true);
    // As a pattern, the newcomer's name would match "Me".
    GameResult result{.game_id = "", .seat_names = {"Me", "m%", "Me", "SI1"}, .name_to_stat = {}};
    for (const auto& [name, place] : {std::pair{"Me", 2}, {"m%", 1}, {"SI1", 4}}) {
        result.name_to_stat[name].ranks_ = {place};
    }
    computeRate(result, GameVenue::Network);

    const auto place = [&](const char* name) { return result.name_to_stat[name].ranks_.at(0); };
    EXPECT_EQ(db.getScoresData("Me", true)["Me"].ranks_.size(), 1u);
    // Counted by seat the average is (1700 + 1500 + 1700 + 1500) / 4 = 1600; three distinct names
    // would give about 1567. The second argument includes the game just played, hence 100 after
    // the 99 stored.
    EXPECT_DOUBLE_EQ(network_row("Me").rating, rating_after(1700, 100, place("Me"), 1600));
    EXPECT_EQ(network_row("Me").games_played, 100);
    EXPECT_DOUBLE_EQ(network_row("m%").rating, rating_after(1500, 1, place("m%"), 1600));
    EXPECT_EQ(network_row("m%").self, PlayerKind::Guest);
}

TEST(Rating, StoresANameThatCouldNotBeStoredBeforeAlongWithItsFirstGame) {
    SQLiteManager& db = *SQLiteManager::getInstance();
    // A directory in the file's place keeps the database from being opened, so the name given
    // below cannot reach the disk until the directory is gone.
    std::filesystem::create_directory(SQLiteManager::file());
    db.setUp();
    db.nameOwnPlayer("Me", true);
    EXPECT_EQ(db.ownPlayer(true).value().name, "Me");

    std::filesystem::remove(SQLiteManager::file());
    GameResult result{.game_id = "", .seat_names = {"Me", "SI1", "SI2", "SI3"}, .name_to_stat = {}};
    result.name_to_stat["Me"].ranks_ = {1};
    computeRate(result, GameVenue::Network);
    EXPECT_EQ(db.ownPlayer(true).value().games_played, 1);
}

TEST(Summary, IsTracedAfterAFinishedGame) {
    const TraceCapture trace;
    ServedGame game(GameVenue::Local);
    game.seat_discarders({"Me", "SUO1", "SUO2", "SUO3"});
    ASSERT_TRUE(game.finishes());
    const Statistics me = game.stored("Me");
    EXPECT_THAT(trace.text(), HasSubstr(fmt::format("Average rank: Me:{}.000 [", me.ranks_.at(0))));
    EXPECT_THAT(trace.text(), HasSubstr(fmt::format("Average score: Me:{} ", me.score_.at(0))));
}

TEST(ConfidenceInterval, NarrowsAroundTheMeanAsTheSampleGrows) {
    const auto empty = ConfidenceInterval::calculate({}, {});
    EXPECT_EQ(empty.lower, 0.0);
    EXPECT_EQ(empty.upper, 1.0);

    std::vector<int> places;
    // Each place occurs 100 times, so the variance is 1.25 and the standard error sqrt(1.25 /
    // 400), about 0.056.
    for (int i = 0; i < 400; ++i) places.push_back(i % 4 + 1);
    // 2.5 ± 1.96 standard errors of 0.056.
    const auto many = ConfidenceInterval::calculate(places, {.min = 1.0, .max = 4.0});
    EXPECT_NEAR(many.lower, 2.39, 0.04);
    EXPECT_NEAR(many.upper, 2.61, 0.04);
}

}  // namespace
