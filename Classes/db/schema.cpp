// The ten tables and their first-run rows.
#include <fmt/core.h>

#include <span>

#include "core/constants.h"
#include "db/sql.h"
#include "db/sqlite_manager.h"

namespace {

// The tables are created with IF NOT EXISTS, so a change here reaches new files only; an existing
// table keeps its columns. selectPlayers() depends on their order.
constexpr std::string_view kPlayers =
    " (id INTEGER\tPRIMARY KEY, name TEXT UNIQUE NOT NULL, self INT NOT NULL, "
    "rating REAL NOT NULL, games_played INT NOT NULL);";

constexpr std::string_view kGames = "(game_id  INTEGER PRIMARY KEY, replay TEXT, date  TIMESTAMP)";

// The scores refer to a player by name, without a foreign key, which is why renameOwnPlayer() has
// to change player_name as well.
constexpr std::string_view kScores =
    "(player_name TEXT, game_reach_count INTEGER, game_hoju_ritsu_count INTEGER, "
    "game_hoju_ten_kyoku_sum REAL, game_hoju_pai_count JSON, game_agari_pai_count JSON, "
    "game_yakus_count JSON, game_score INTEGER, game_count INTEGER, game_kyouku_count INTEGER, "
    "game_winning_kyoku_count INTEGER, game_not_winning_kyoku_count INTEGER, "
    "game_ryukyoku_count INTEGER, game_tenpai_count INTEGER, game_reach_ron_count INTEGER, "
    "game_reach_tsumo_count INTEGER, game_damaten_ron_count INTEGER, "
    "game_damaten_tsumo_count INTEGER, game_open_ron_count INTEGER, "
    "game_open_tsumo_count INTEGER, game_tsumo_scores_sum INTEGER, game_ron_scores_sum INTEGER, "
    "game_chi_count INTEGER, game_pon_count INTEGER, game_daiminkan_count INTEGER, "
    "game_kakan_count INTEGER, game_ankan_count INTEGER, game_open_hand_count INTEGER, "
    "game_rank INTEGER, game_rating REAL, date  TIMESTAMP)";

// Holds a table to one row. Inserts leave the id out: the first row gets 1, a second would get 2,
// break the CHECK and be refused. That is why the updates of these tables need no WHERE.
std::string oneRow(std::string_view columns) {
    return fmt::format(
        "(id INTEGER PRIMARY KEY UNIQUE DEFAULT 1, {}, CONSTRAINT one_row  CHECK (id = 1));",
        columns);
}

// With the id as column 0, the eight shared settings are columns 1 to 8 and the last one is column
// 9, where SettingsTable::select() reads them.
std::string gameSettings(std::string_view lastColumn) {
    return oneRow(fmt::format(
        "game_type INTEGER DEFAULT 1, game_speed INTEGER DEFAULT 1, "
        "time_percent  INTEGER DEFAULT 30, aka_ari INTEGER DEFAULT 1, naki_ari INTEGER DEFAULT 1, "
        "auto_hora INTEGER DEFAULT 1, write_replays INTEGER DEFAULT 1, "
        "admob_type INTEGER DEFAULT 1, {}",
        lastColumn));
}

// Catches its own error, so one table that can't be created doesn't keep the next ones from being
// tried.
void createTable(std::string_view name, std::string_view columns) {
    try {
        sql::Connection().execute(fmt::format("CREATE TABLE IF NOT EXISTS {}{}", name, columns));
    } catch (const sql::Error& error) {
        sql::report(fmt::format("Error in CREATE TABLE {}", name == "gdprsettings" ? "gdpr" : name),
                    error);
    }
}

void createTables() {
    createTable("players", kPlayers);
    createTable("settings", gameSettings("training_mode  INTEGER DEFAULT 0"));
    createTable("rplayers", kPlayers);
    createTable("rsettings", gameSettings("ai_level INTEGER DEFAULT 1"));
    createTable("usettings", oneRow("sound_volume INTEGER DEFAULT 100"));
    createTable("gdprsettings", oneRow("nonpersonalized INTEGER DEFAULT 0"));
    createTable("games", kGames);
    createTable("rgames", kGames);
    createTable("scores", kScores);
    createTable("rscores", kScores);
}

// Better to hear of this now than after a whole game.
void checkWritable() {
    try {
        // SQLite opens a write-protected file for reading without an error. If the tables and rows
        // are all there, addWhatIsMissing() writes nothing and wouldn't notice either.
        if (sql::Connection().isReadOnly()) throw sql::Error("the file is read-only");
    } catch (const sql::Error& error) {
        sql::report("Error in OPEN", error);
    }
}

// A local game has only the neural players.
std::vector<PlayerRow> computerPlayers(bool r) {
    std::vector<PlayerRow> rows;
    // Depends on the order of AI_NAMES: a local game leaves out the first three names, the network
    // game takes the whole list. The other fields keep their defaults: Computer, a rating of 1500
    // and no games.
    for (const std::string& name : std::span(mahjong::AI_NAMES).subspan(r ? 0 : 3)) {
        rows.push_back({.name = name});
    }
    return rows;
}

}  // namespace

SQLiteManager* SQLiteManager::getInstance() {
    static SQLiteManager instance;
    return &instance;
}

// Forgets names kept in memory, then works on the file. The mutex is held throughout, so nothing
// called from here may lock it again.
void SQLiteManager::setUp() {
    const std::lock_guard lock(unstoredMutex_);
    unstoredOwnPlayers_ = {};
    addWhatIsMissing();
    checkWritable();
}

// Can be repeated, since it fills only what is empty; storeOwnPlayer() calls it again with the
// mutex held. A failed read also looks empty, but then UNIQUE on the names or the one-row CHECK
// refuses rows that already exist. The pattern "%" matches every name.
void SQLiteManager::addWhatIsMissing() {
    createTables();
    if (selectAllPlayersData("%", false).empty()) insertPlayersDataT(computerPlayers(false), false);
    if (selectAllSettingsData().empty()) insertSettingsData({});
    if (selectAllPlayersData("%", true).empty()) insertPlayersDataT(computerPlayers(true), true);
    if (selectAllRSettingsData().empty()) insertRSettingsData({});
    if (selectAllUSettingsData().empty()) insertUSettingsData(kInitialSoundVolume);
    if (selectAllGDPRSettings().empty()) insertGDPRSettings(kInitialNonpersonalized);
}
