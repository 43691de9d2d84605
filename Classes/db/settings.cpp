// The four tables of one row.
#include <fmt/core.h>

#include "db/sql.h"
#include "db/sqlite_manager.h"

namespace {

// The two games' settings differ in their last column only.
struct SettingsTable {
    std::string_view name;
    std::string_view lastColumn;
    // Points to the field of Settings that belongs to lastColumn. The two must be changed
    // together, or a value ends up under the wrong column.
    int Settings::*lastField;

    // Returns false when the table already has its row, because the one-row CHECK refuses a
    // second.
    bool insert(const Settings& settings) const {
        return write(fmt::format("INSERT INTO {} (game_type, game_speed, time_percent, aka_ari, "
                                 "naki_ari, auto_hora, write_replays, admob_type, {}) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 name, lastColumn),
                     sql::kInsertFailed, settings);
    }

    // Needs no WHERE, as there is one row at most. On an empty table it changes nothing and still
    // returns true, so the row must have been inserted before.
    bool update(const Settings& settings) const {
        return write(fmt::format("UPDATE {} SET game_type=?, game_speed=?, time_percent=?, "
                                 "aka_ari=?, naki_ari=?, auto_hora=?, write_replays=?, "
                                 "admob_type=?, {}=?",
                                 name, lastColumn),
                     sql::kUpdateFailed, settings);
    }

    std::vector<Settings> select() const {
        return sql::select(fmt::format("SELECT * FROM {}", name), {}, [&](const auto& row) {
            // Column 0 is the id. The braces fill the first eight fields in the order of their
            // declaration, so a field added among them in rows.h would shift the ones after it.
            Settings settings{row.integer(1), row.integer(2), row.integer(3), row.integer(4),
                              row.integer(5), row.integer(6), row.integer(7), row.integer(8)};
            // The field that belongs to the other table keeps its default: settings read from
            // "settings" always have an ai_level of 1, whatever was passed to insert() or
            // update().
            settings.*lastField = row.integer(9);
            return settings;
        });
    }

    // Serves both insert() and update(), so the two texts must name the nine columns in this same
    // order.
    bool write(const std::string& text, std::string_view failure, const Settings& s) const {
        return sql::write(text, failure, s.game_type, s.game_speed, s.time_percent, s.aka_ari,
                          s.naki_ari, s.auto_hora, s.write_replays, s.admob_type, s.*lastField);
    }
};

constexpr SettingsTable kLocal{"settings", "training_mode", &Settings::training_mode};
constexpr SettingsTable kNetwork{"rsettings", "ai_level", &Settings::ai_level};

// For the tables with a single setting: column 0 is the id, column 1 the value.
std::vector<int> selectValues(const std::string& text) {
    return sql::select(text, {}, [](const sql::Statement& row) { return row.integer(1); });
}

// An empty list means either that there is no row or that reading failed. The caller gets the
// first-run value in both cases; the failure has been reported by then.
template <typename Row>
Row firstOr(const std::vector<Row>& rows, const Row& firstRun) {
    return rows.empty() ? firstRun : rows.front();
}

}  // namespace

// The empty braces become a Settings with the defaults of rows.h, which repeat the DEFAULT values
// in the schema.
Settings SQLiteManager::settings(bool r) {
    return firstOr(r ? selectAllRSettingsData() : selectAllSettingsData(), {});
}

int SQLiteManager::soundVolume() {
    return firstOr(selectAllUSettingsData(), kInitialSoundVolume);
}

int SQLiteManager::nonpersonalized() {
    return firstOr(selectAllGDPRSettings(), kInitialNonpersonalized);
}

// Ignores ai_level, which the local table has no column for.
bool SQLiteManager::insertSettingsData(const Settings& settings) {
    return kLocal.insert(settings);
}

bool SQLiteManager::updateSettingsData(const Settings& settings) {
    return kLocal.update(settings);
}

std::vector<Settings> SQLiteManager::selectAllSettingsData() {
    return kLocal.select();
}

// Ignores training_mode, which the network table has no column for.
bool SQLiteManager::insertRSettingsData(const Settings& settings) {
    return kNetwork.insert(settings);
}

bool SQLiteManager::updateRSettingsData(const Settings& settings) {
    return kNetwork.update(settings);
}

std::vector<Settings> SQLiteManager::selectAllRSettingsData() {
    return kNetwork.select();
}

bool SQLiteManager::insertUSettingsData(int sound_volume) {
    return sql::write("INSERT INTO usettings (sound_volume) VALUES(?)", sql::kInsertFailed,
                      sound_volume);
}

// Stores the number as it comes, without checking its range. True means that the statement ran,
// not that there was a row to change.
bool SQLiteManager::updateUSettingsData(int sound_volume) {
    return sql::write("UPDATE usettings SET sound_volume=?", sql::kUpdateFailed, sound_volume);
}

std::vector<int> SQLiteManager::selectAllUSettingsData() {
    return selectValues("SELECT * FROM usettings");
}

bool SQLiteManager::insertGDPRSettings(int nonpersonalized) {
    return sql::write("INSERT INTO gdprsettings(nonpersonalized) VALUES(?)", sql::kInsertFailed,
                      nonpersonalized);
}

bool SQLiteManager::updateGDPRSettings(int nonpersonalized) {
    return sql::write("UPDATE gdprsettings SET nonpersonalized=?", sql::kUpdateFailed,
                      nonpersonalized);
}

std::vector<int> SQLiteManager::selectAllGDPRSettings() {
    return selectValues("SELECT * FROM gdprsettings");
}
