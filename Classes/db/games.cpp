// Finished games: the end-of-game transaction, and reading a player's statistics back.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <variant>

#include "base/trace.h"
#include "db/sql.h"
#include "db/sqlite_manager.h"
#include "services/crash_reports.h"

namespace {

using services::crash_reports::breadcrumb;
using services::crash_reports::setCustomKey;
using Counts = Statistics::Counts;
using S = Statistics;

// Ties a column to the member of Statistics that it holds. The type of the member pointer picks
// the overloads of `stored` and `load`, so one table drives both writing and reading.
struct ScoreColumn {
    std::string_view name;
    std::variant<int S::*, std::vector<int> S::*, std::vector<double> S::*,
                 std::vector<Counts> S::*>
        member;
};

// The columns between "player_name" and "date", in the order of the table.
constexpr std::array<ScoreColumn, 29> kScoreColumns{{
    {"game_reach_count", &S::reach_count_},
    {"game_hoju_ritsu_count", &S::hoju_ritsu_count_},
    {"game_hoju_ten_kyoku_sum", &S::hoju_ten_kyoku_sum_},
    {"game_hoju_pai_count", &S::hoju_pai_count_},
    {"game_agari_pai_count", &S::agari_pai_count_},
    {"game_yakus_count", &S::yakus_count_},
    {"game_score", &S::score_},
    {"game_count", &S::game_count_},
    {"game_kyouku_count", &S::kyouku_count_},
    {"game_winning_kyoku_count", &S::winning_kyoku_count_},
    {"game_not_winning_kyoku_count", &S::not_winning_kyoku_count_},
    {"game_ryukyoku_count", &S::ryukyoku_count_},
    {"game_tenpai_count", &S::tenpai_count_},
    {"game_reach_ron_count", &S::reach_ron_count_},
    {"game_reach_tsumo_count", &S::reach_tsumo_count_},
    {"game_damaten_ron_count", &S::damaten_ron_count_},
    {"game_damaten_tsumo_count", &S::damaten_tsumo_count_},
    {"game_open_ron_count", &S::open_ron_count_},
    {"game_open_tsumo_count", &S::open_tsumo_count_},
    {"game_tsumo_scores_sum", &S::tsumo_scores_sum_},
    {"game_ron_scores_sum", &S::ron_scores_sum_},
    {"game_chi_count", &S::chi_count_},
    {"game_pon_count", &S::pon_count_},
    {"game_daiminkan_count", &S::daiminkan_count_},
    {"game_kakan_count", &S::kakan_count_},
    {"game_ankan_count", &S::ankan_count_},
    {"game_open_hand_count", &S::open_hand_count_},
    {"game_rank", &S::ranks_},
    {"game_rating", &S::rates_},
}};

// What a member puts into its column: its value for the last game.
int stored(int value) {
    return value;
}

// A history gives its last entry, or a value-initialized one when it is empty, so that an empty
// list of ints is stored as 0.
template <typename Value>
Value stored(const std::vector<Value>& games) {
    return games.empty() ? Value{} : games.back();
}

// The explicit template argument is needed: a plain `stored(games)` would pick this overload again
// and recurse without end.
std::string stored(const std::vector<Counts>& games) {
    return SQLiteManager::map2jsonstring(stored<Counts>(games));
}

using Maps = SQLiteManager::Maps;

// What a column adds to its member.
void load(int& value, const sql::Statement& row, int column, Maps) {
    value = row.integer(column);
}

void load(std::vector<int>& games, const sql::Statement& row, int column, Maps) {
    games.push_back(row.integer(column));
}

void load(std::vector<double>& games, const sql::Statement& row, int column, Maps) {
    games.push_back(row.real(column));
}

void load(std::vector<Counts>& games, const sql::Statement& row, int column, Maps maps) {
    // Per game, each row gets a map of its own; otherwise the first row creates the one map into
    // which later rows are added.
    if (maps == Maps::PerGame || games.empty()) games.emplace_back();
    try {
        if (maps == Maps::PerGame) {
            games.back() = SQLiteManager::json2map(row.text(column));
        } else {
            SQLiteManager::addJsonCounts(row.text(column), games.back());
        }
    } catch (const ParseException& error) {
        // Unreadable text does not stop the load. Per game, the empty map added above stays, which
        // keeps this history in step with the other vectors of the same player.
        base::trace("Error in JSON column {}, {} at offset {}", column, error.what(), error.offset);
    }
}

template <typename Value>
void setPlayerKey(std::string_view player, std::string_view label, const Value& value) {
    setCustomKey(fmt::format("player_name: {0}: {1}", player, label), value);
}

// Runs before the transaction starts, so that a crash during the write is reported with the game's
// data attached.
void describeForCrashReports(const CompletedGame& game) {
    setCustomKey("find_if_find", game.find_if_find);
    setCustomKey("strong_rates_size", game.strong_rates_size);
    setCustomKey("weak_rates_size", game.weak_rates_size);
    setCustomKey("name_from_players_size", game.name_from_players.size());
    setCustomKey("names_from_name_to_stat_size", game.names_from_name_to_stat.size());
    for (const auto& name : game.name_from_players) setPlayerKey("name_from_players", name, name);
    for (const auto& name : game.names_from_name_to_stat) {
        setPlayerKey("names_from_name_to_stat", name, name);
    }
    setCustomKey("date", game.date);
    setCustomKey("replay_name", game.replay_name);

    for (const auto& [name, stat] : game.stats) {
        setPlayerKey(name, "str_hoju_pai_count", stored(stat.hoju_pai_count_));
        setPlayerKey(name, "str_agari_pai_count", stored(stat.agari_pai_count_));
        setPlayerKey(name, "str_yakus_count", stored(stat.yakus_count_));
        setPlayerKey(name, "stat.score_.back()", stored(stat.score_));
        setPlayerKey(name, "stat.game_count_", stat.game_count_);
        setPlayerKey(name, "stat.kyouku_count_.back()", stored(stat.kyouku_count_));
        setPlayerKey(name, "stat.winning_kyoku_count_.back()", stored(stat.winning_kyoku_count_));
        setPlayerKey(name, "stat.ranks_.back()", stored(stat.ranks_));
        setPlayerKey(name, "stat.rates_.back()", fmt::format("{:.6f}", stored(stat.rates_)));
    }
}

// Builds 31 placeholders, for the name, the 29 table columns and the date. Only names from
// constants go into the text; the values are bound later.
std::string insertScoresText(bool r) {
    std::string names = "player_name";
    std::string placeholders = "?";
    for (const ScoreColumn& column : kScoreColumns) {
        names.append(", ").append(column.name);
        placeholders += ", ?";
    }
    return fmt::format("INSERT INTO {} ({}, date) VALUES ({}, ?)", sql::table("scores", r), names,
                       placeholders);
}

// One run of the transaction. It remembers the step in hand, which names a failure.
class GameWriter {
public:
    GameWriter(const CompletedGame& game, bool r) : game_(game), r_(r) {}

    void write() {
        sql::Connection connection;
        connection.execute("PRAGMA synchronous=FULL");
        sql::Transaction transaction(connection);
        insertGame(connection);
        insertScores(connection);
        updateRatings(connection);
        step_ = "Error in COMMIT 0";
        transaction.commit();
        mark("AFTER COMMIT TRANSACTION");
    }

    // Appends 2 to the step's text for an error while preparing and 1 for any other, so a failed
    // prepare in `insertGame` reads "Error in INSERT 02" in the breadcrumb.
    void report(const sql::Error& error) const {
        const int stage = error.stage == sql::Error::Stage::Prepare ? 2 : 1;
        sql::report(step_, error, sql::Failed::Game);
        breadcrumb(fmt::format("{}{}, {}", step_, stage, error.what()));
    }

    static void mark(std::string_view progress) {
        base::trace("testjni: MYSQLITE");
        breadcrumb(progress);
    }

private:
    sql::Statement prepare(sql::Connection& connection, const std::string& text,
                           std::string_view step, std::string_view resultKey) {
        // Set before the statement is made, so that a failure here or in a later run of it is
        // reported under this step. Only a view is kept, so the text must outlive the writer.
        step_ = step;
        base::trace("testjni: MYSQLITE");
        try {
            sql::Statement statement(connection, text);
            setCustomKey(resultKey, 0);
            return statement;
        } catch (const sql::Error& error) {
            // The code is noted for crash reports, then the error travels on to `onGameCompleted`,
            // which reports it.
            setCustomKey(resultKey, error.code);
            throw;
        }
    }

    void insertGame(sql::Connection& connection) {
        const auto text =
            fmt::format("INSERT INTO {} (replay, date) VALUES (?, ?)", sql::table("games", r_));
        prepare(connection, text, "Error in INSERT 0", "rc0").run(game_.replay_name, game_.date);
    }

    void insertScores(sql::Connection& connection) {
        auto insert = prepare(connection, insertScoresText(r_), sql::kInsertFailed, "rc1");
        const auto unrated = [](const auto& seat) { return seat.second.rates_.empty(); };
        // With no rating for any player the whole game is given up before the commit. An empty
        // `stats` ends here too, since `all_of` holds for an empty range.
        if (std::ranges::all_of(game_.stats, unrated)) throw sql::Error("no rating could be read");
        for (const auto& [name, stat] : game_.stats) {
            // When at least one player has a rating, those without one are merely left out.
            if (stat.rates_.empty()) continue;
            // Positions count from 1: the name takes 1, the table columns 2 to 30 and the date 31,
            // in the order in which `insertScoresText` lists them.
            int position = 1;
            insert.bind(position++, name);
            for (const ScoreColumn& column : kScoreColumns) {
                std::visit([&, &stat = stat](
                               auto member) { insert.bind(position++, stored(stat.*member)); },
                           column.member);
            }
            insert.bind(position, game_.date);
            insert.run();
        }
    }

    void updateRatings(sql::Connection& connection) {
        auto update = prepare(connection, sql::updatePlayerText(r_), sql::kUpdateFailed, "rc2");
        for (const auto& [name, stat] : game_.stats) {
            const auto played = game_.games_played_by_name.find(name);
            // A player needs both a rating and a count of games played; without either, the stored
            // player data is left as it was.
            if (stat.rates_.empty() || played == game_.games_played_by_name.end()) continue;
            update.run(stat.rates_.back(), played->second, name);
        }
    }

    const CompletedGame& game_;
    bool r_;
    std::string_view step_ = "Error in BEGIN 0";
};

}  // namespace

// Returns false once a database error has been reported; exceptions of other types pass through to
// the caller.
bool SQLiteManager::onGameCompleted(const CompletedGame& game, bool r) {
    GameWriter::mark("ONGAMECOMPLETED START");
    if (base::tracing()) describeForCrashReports(game);

    GameWriter writer(game, r);
    try {
        writer.write();
    } catch (const sql::Error& error) {
        writer.report(error);
        return false;
    }
    // The connection is local to `write`, so it has been destroyed by now.
    GameWriter::mark("AFTER CLOSE");
    return true;
}

// The result is keyed by the name in the rows, so a player without stored games gives an empty
// map.
std::map<std::string, Statistics> SQLiteManager::getScoresData(const std::string& player_name,
                                                               bool r, Maps maps) {
    std::map<std::string, Statistics> stats;
    const auto text = fmt::format("SELECT * FROM {} WHERE player_name=$1", sql::table("scores", r));
    sql::forEachRow(text, {player_name}, [&](const sql::Statement& row) {
        Statistics& stat = stats[row.text(0)];
        int index = 1;
        // `SELECT *` returns columns by position, so the table must have the name first and then
        // the columns in the order of `kScoreColumns`. Column 0 is read above and the date is not
        // read.
        for (const ScoreColumn& column : kScoreColumns) {
            std::visit([&](auto member) { load(stat.*member, row, index++, maps); }, column.member);
        }
    });
    return stats;
}

// A player has a row for each game written, hence the DISTINCT.
std::vector<std::string> SQLiteManager::selectPlayersFromScores(bool r) {
    return sql::select("SELECT DISTINCT player_name FROM " + sql::table("scores", r), {},
                       [](const sql::Statement& row) { return row.text(0); });
}
