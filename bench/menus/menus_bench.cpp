// The statistics of a player with 10,000 stored games: from the tap on the name to the first
// picture, and a frame of the rating graph.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <random>
#include <stdexcept>

#include "db/sqlite_manager.h"
#include "menus/real_games.h"
#include "menus/select_player.h"
#include "menus/statistics_game_scene.h"
#include "menus/statistics_views.h"
#include "net/rating.h"
#include "support/screen_driver.h"

namespace {

constexpr int kPlayedGames = 20;
constexpr int kStoredGames = 10'000;

// Real games, stored over and over.
void fillDatabase() {
    SQLiteManager& database = *SQLiteManager::getInstance();
    database.setUp();
    // The library may enter a benchmark function several times to settle its iteration count, and
    // two benchmarks fill the same database. Stopping here keeps the games from being multiplied
    // again.
    if (database.ownPlayer(false)) return;
    support::playLocalGames("Aki", kPlayedGames);

    // The recursion counts n from 2 to 10,000 / 20 = 500, which gives 499 copies of every row.
    // With the rows already there, the 20 games are stored 500 times.
    const std::string repeat = fmt::format(
        "WITH RECURSIVE copies(n) AS (SELECT 2 UNION ALL SELECT n + 1 FROM copies WHERE n < {}) "
        "INSERT INTO scores SELECT scores.* FROM copies CROSS JOIN scores",
        kStoredGames / kPlayedGames);
    sqlite3* connection = nullptr;
    sqlite3_open(SQLiteManager::file().c_str(), &connection);
    const int result = sqlite3_exec(connection, repeat.c_str(), nullptr, nullptr, nullptr);
    // Closed before the result is checked, so that a failure doesn't leak the connection;
    // sqlite3_errstr needs only the code.
    sqlite3_close(connection);
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
}

void OpenPlayerChooser(benchmark::State& state) {
    fillDatabase();
    support::ScreenDriver driver;
    for (auto _ : state) driver.show(SelectPlayer::createScene(Protocol::UDS));
}

void OpenStatistics(benchmark::State& state) {
    fillDatabase();
    support::ScreenDriver driver;
    driver.show(SelectPlayer::createScene(Protocol::UDS));
    // A first capture outside the loop keeps the renderer's one-off work out of the figure.
    driver.capture();
    for (auto _ : state) {
        driver.show(StatisticsGameScene::createScene(Protocol::UDS, "Aki"));
        driver.capture();
    }
    state.counters["games"] =
        SQLiteManager::getInstance()->getScoresData("Aki", false).at("Aki").rates_.size();
}

void DrawRatingGraph(benchmark::State& state) {
    // Left at its default seed, so that every run draws the same graph.
    std::mt19937 random;
    std::vector<double> ratings{kInitialRating};
    // The initial rating is already in the list, so counting from 1 leaves exactly range() points:
    // 30 points are the start and 29 games.
    for (int games = 1; games < state.range(); ++games) {
        const int place = 1 + random() % 4;
        ratings.push_back(mahjong::rating_after(ratings.back(), games, place, kInitialRating));
    }
    support::ScreenDriver driver;
    driver.show(std::make_shared<engine::Scene>())->add<RateGraphModalLayer>(ratings);
    driver.capture();
    for (auto _ : state) driver.capture();
}

BENCHMARK(OpenPlayerChooser)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(OpenStatistics)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(DrawRatingGraph)
    ->Arg(30)
    ->Arg(kStoredGames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
