/*
 * Turns a finished game's result into new ratings and hands them to the database. computeRate
 * loads the players' rows, takes the table's mean from the ratings before this game, and rates
 * each row named in the result's statistics against that one mean. The new figures gather in one
 * CompletedGame, which is stored last.
 */
#include "net/rating.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "core/constants.h"
#include "db/sqlite_manager.h"

namespace mahjong {
namespace {

// The computer players never get better or worse, so their ratings anchor everybody else's.
constexpr double kWeakRating = 1500.0;
constexpr double kStrongRating = 1990.0;

constexpr std::array<double, SEAT_COUNT> kPlaceBonus{30.0, 10.0, -10.0, -30.0};
constexpr int kVeteranGames = 400;

using Rows = std::vector<PlayerRow>;

// The pointer leads into rows, so it holds only while that vector lives unchanged. Null means that
// no row has the name.
const PlayerRow* find_row(const Rows& rows, const std::string& name) {
    const auto row = std::ranges::find(rows, name, &PlayerRow::name);
    return row == rows.end() ? nullptr : &*row;
}

Rows rows_with_newcomers(SQLiteManager& db, const GameResult& result) {
    const Rows known = db.selectPlayersParticipantsData(result.seat_names, true);
    for (const auto& [name, stat] : result.name_to_stat) {
        if (find_row(known, name)) continue;
        db.insertPlayersData(name, PlayerKind::Guest, kInitialRating, 0, true);
    }
    // Read again, because the first rows were fetched before the newcomers were inserted.
    return db.selectPlayersParticipantsData(result.seat_names, true);
}

double mean_rating(const Rows& rows, const std::vector<std::string>& seat_names) {
    double sum = 0.0;
    for (const std::string& name : seat_names) {
        const PlayerRow* row = find_row(rows, name);
        // A seat without a row counts with the initial rating, so that the division by SEAT_COUNT
        // still yields a mean.
        sum += row ? row->rating : kInitialRating;
    }
    return sum / SEAT_COUNT;
}

void rate(CompletedGame& game, const PlayerRow& row, double table_mean) {
    Statistics& stat = game.stats.at(row.name);
    // Counts this game too, so a newcomer's first game is rated with games at 1.
    const int games = row.games_played + 1;
    game.find_if_find = true;
    game.games_played_by_name[row.name] = games;

    if (std::ranges::count(AI_NAMES, row.name) == 0) {
        stat.rates_.push_back(rating_after(row.rating, games, stat.ranks_.back(), table_mean));
    } else if (row.name.starts_with("SUO")) {
        stat.rates_.push_back(kStrongRating);
        ++game.strong_rates_size;
    } else {
        stat.rates_.push_back(kWeakRating);
        ++game.weak_rates_size;
    }
}

// The names that a crash report gets. Those of a network game's guests stay out of it.
void leave_trail(CompletedGame& game, const Rows& rows, GameVenue venue) {
    if (venue == GameVenue::Network) {
        game.name_from_players = {"SEAT0", "SEAT1", "SEAT2", "SEAT3"};
        game.names_from_name_to_stat = game.name_from_players;
        return;
    }
    for (const PlayerRow& row : rows) game.name_from_players.push_back(row.name);
    std::ranges::sort(game.name_from_players);
    for (const auto& [name, stat] : game.stats) game.names_from_name_to_stat.push_back(name);
}

}  // namespace

double rating_after(double rating, int games, int place, double table_mean) {
    // The weight shrinks by 0.002 a game and reaches 0.2 at game 400 without a jump. With a rating
    // of 1500, a mean of 1540, 100 games and first place, the gain is 0.8 * (40 / 40 + 30) = 24.8,
    // which gives 1524.8.
    const double weight = games >= kVeteranGames ? 0.2 : 1.0 - 0.002 * games;
    return rating + weight * ((table_mean - rating) / 40.0 + kPlaceBonus.at(place - 1));
}

void computeRate(const GameResult& result, GameVenue venue) {
    SQLiteManager& db = *SQLiteManager::getInstance();
    const bool network = venue == GameVenue::Network;
    db.storeOwnPlayer(network);
    const Rows rows = network ? rows_with_newcomers(db, result) : db.selectAllPlayersData(false);
    const double table_mean = mean_rating(rows, result.seat_names);

    CompletedGame game;
    game.date = fmt::format("{:%Y%m%d %H:%M:%S}", fmt::gmtime(std::time(nullptr)));
    game.replay_name = result.game_id;
    game.stats = result.name_to_stat;
    for (const PlayerRow& row : rows) {
        // The rows of a local game may include players who sat out, and stats.at() in rate would
        // throw for them.
        if (game.stats.contains(row.name)) rate(game, row, table_mean);
    }
    leave_trail(game, rows, venue);
    db.onGameCompleted(game, network);
}

}  // namespace mahjong
