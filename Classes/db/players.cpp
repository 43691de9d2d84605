// The tables "players" and "rplayers".
#include <fmt/core.h>

#include <algorithm>

#include "db/sql.h"
#include "db/sqlite_manager.h"

namespace {

// Reads the columns by position, so it relies on the order id, name, self, rating, games_played in
// kPlayers. The condition is appended as it stands and must bring its own leading space; values go
// into `parameters`, bound to the question marks from left to right.
std::vector<PlayerRow> selectPlayers(std::string_view condition,
                                     const std::vector<std::string>& parameters, bool r) {
    const auto text = fmt::format("SELECT * FROM {}{}", sql::table("players", r), condition);
    return sql::select(text, parameters, [](const sql::Statement& row) {
        return PlayerRow{row.integer(0), row.text(1), PlayerKind{row.integer(2)}, row.real(3),
                         row.integer(4)};
    });
}

}  // namespace

// A batch of one. The id 0 is a filler: the INSERT leaves the id out and SQLite assigns it.
bool SQLiteManager::insertPlayersData(const std::string& name, PlayerKind self, double rating,
                                      int games_played, bool r) {
    return insertPlayersDataT({{0, name, self, rating, games_played}}, r);
}

// One prepared statement serves the whole batch. A name that is already in the table breaks
// UNIQUE, which undoes the rows before it too and returns false.
bool SQLiteManager::insertPlayersDataT(const std::vector<Players>& rows, bool r) {
    const auto text =
        fmt::format("INSERT INTO {} (name, self, rating, games_played) VALUES(?, ?, ?, ?)",
                    sql::table("players", r));
    return sql::writeRows(text, sql::kInsertFailed, [&](sql::Statement& insert) {
        for (const Players& row : rows) {
            insert.run(row.name, static_cast<int>(row.self), row.rating, row.games_played);
        }
    });
}

bool SQLiteManager::updatePlayersData(const std::string& name, double rating, int games_played,
                                      bool r) {
    return updatePlayersDataT({{.name = name, .rating = rating, .games_played = games_played}}, r);
}

// The values are bound in the order of updatePlayerText(): rating, games played, name. A name
// without a row changes nothing and is no failure, so the result is still true.
bool SQLiteManager::updatePlayersDataT(const std::vector<Players>& rows, bool r) {
    return sql::writeRows(sql::updatePlayerText(r), sql::kUpdateFailed,
                          [&](sql::Statement& update) {
                              for (const Players& row : rows)
                                  update.run(row.rating, row.games_played, row.name);
                          });
}

bool SQLiteManager::deletePlayersData(const std::string& name, bool r) {
    return sql::write(fmt::format("DELETE FROM {} WHERE name=?", sql::table("players", r)),
                      sql::kUpdateFailed, name);
}

std::vector<PlayerRow> SQLiteManager::selectAllPlayersData(bool r) {
    return selectPlayers("", {}, r);
}

std::vector<PlayerRow> SQLiteManager::selectAllPlayersData(const std::string& pattern, bool r) {
    return selectPlayers(" WHERE name LIKE ?", {pattern}, r);
}

std::vector<PlayerRow> SQLiteManager::selectPlayersParticipantsData(
    const std::vector<std::string>& names, bool r) {
    // With two names the last two question marks stay unbound, which SQLite treats as NULL, and
    // name=NULL matches no row. Names after the fourth are dropped.
    const auto count = std::min<std::ptrdiff_t>(std::ssize(names), 4);
    return selectPlayers(" WHERE name=? OR name=? OR name=? OR name=?",
                         {names.begin(), names.begin() + count}, r);
}

// The table comes first; the name in memory counts only while no own row can be read from it.
std::optional<PlayerRow> SQLiteManager::ownPlayer(bool r) {
    if (auto stored = storedOwnPlayer(r)) return stored;
    const std::lock_guard lock(unstoredMutex_);
    return unstoredOwnPlayers_[r];
}

void SQLiteManager::nameOwnPlayer(const std::string& name, bool r) {
    {
        // This lock must end before storeOwnPlayer() takes the same mutex, which one thread can't
        // lock twice.
        const std::lock_guard lock(unstoredMutex_);
        unstoredOwnPlayers_[r] = PlayerRow{.name = name, .self = PlayerKind::Self};
    }
    storeOwnPlayer(r);
}

void SQLiteManager::storeOwnPlayer(bool r) {
    const std::lock_guard lock(unstoredMutex_);
    std::optional<PlayerRow>& own = unstoredOwnPlayers_[r];
    if (!own) return;
    // The disk may have been full since the very first start.
    addWhatIsMissing();
    // The computer players must be in the table before this row: addWhatIsMissing() fills only an
    // empty table and would pass them over afterwards. An own player already stored wins over the
    // one in memory, and a failed insert keeps the latter for the next try.
    if (storedOwnPlayer(r) || insertPlayersDataT({*own}, r)) own.reset();
}

bool SQLiteManager::renameOwnPlayer(const std::string& name, bool r) {
    const std::lock_guard lock(unstoredMutex_);
    // A name that is still only in memory has no row to change. The lock is held to the end, so
    // storeOwnPlayer() can't store the old name in between.
    if (std::optional<PlayerRow>& own = unstoredOwnPlayers_[r]) {
        own->name = name;
        return true;
    }
    const std::optional<PlayerRow> own = storedOwnPlayer(r);
    if (!own) return false;
    return sql::writeInTransaction(sql::kUpdateFailed, [&](sql::Connection& connection) {
        const auto rename =
            fmt::format("UPDATE {} SET name=? WHERE id=?", sql::table("players", r));
        // If another player has the new name, UNIQUE makes this throw and the scores stay
        // untouched.
        sql::Statement(connection, rename).run(name, own->id);
        const auto follow =
            fmt::format("UPDATE {} SET player_name=? WHERE player_name=?", sql::table("scores", r));
        sql::Statement(connection, follow).run(name, own->name);
    });
}

// Takes no lock itself, because storeOwnPlayer() and renameOwnPlayer() call it while they hold
// unstoredMutex_. A failed read looks the same as having no own player.
std::optional<PlayerRow> SQLiteManager::storedOwnPlayer(bool r) {
    const std::vector<PlayerRow> rows = selectAllPlayersData(r);
    const auto own = std::ranges::find(rows, PlayerKind::Self, &PlayerRow::self);
    return own == rows.end() ? std::nullopt : std::optional(*own);
}
