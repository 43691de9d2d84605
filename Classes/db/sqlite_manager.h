// The only code that touches the database file. Each operation opens a connection of its own, so
// any thread may call. A failure is logged and never thrown: a write returns false, a read returns
// the rows that it got. A trailing `r` selects the network game's table.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/rows.h"
#include "db/statistics.h"

// A JSON column that can't be read. what() is the name of RapidJSON's error code.
class ParseException : public std::runtime_error {
public:
    ParseException(int code, const char* message, std::size_t offset)
        : std::runtime_error(message), code(code), offset(offset) {}

    int code;
    std::size_t offset;
};

// A finished game, as the rating step hands it over.
struct CompletedGame {
    // For the crash-report trail only.
    std::vector<std::string> name_from_players;
    std::vector<std::string> names_from_name_to_stat;
    bool find_if_find = false;
    int strong_rates_size = 0;
    int weak_rates_size = 0;

    std::string date;
    std::string replay_name;
    std::map<std::string, int> games_played_by_name;  // this game included
    std::map<std::string, Statistics> stats;          // the last game of each is stored
};

class SQLiteManager {
public:
    using Players = PlayerRow;

    static SQLiteManager* getInstance();
    static std::filesystem::path file();

    // Creates the tables that are missing and writes the first-run rows into the empty ones.
    void setUp();

    // What could not be done because the file could not be read or written.
    enum class Failed { Reading, Change, Game };
    using FailureHandler = std::function<void(Failed what, const std::string& reason)>;
    // The handler is told on the engine thread.
    void setFailureHandler(FailureHandler handler);

    bool insertPlayersData(const std::string& name, PlayerKind self, double rating,
                           int games_played, bool r);
    bool updatePlayersData(const std::string& name, double rating, int games_played, bool r);
    bool deletePlayersData(const std::string& name, bool r);
    // The batches write all of their rows or none.
    bool insertPlayersDataT(const std::vector<Players>& rows, bool r);
    bool updatePlayersDataT(const std::vector<Players>& rows, bool r);

    std::vector<PlayerRow> selectAllPlayersData(bool r);
    // By a LIKE pattern. A player's name is no pattern: look that up with the next one.
    std::vector<PlayerRow> selectAllPlayersData(const std::string& pattern, bool r);
    // The rows whose name is exactly one of the first four names.
    std::vector<PlayerRow> selectPlayersParticipantsData(const std::vector<std::string>& names,
                                                         bool r);
    // The device's own user, once the name dialog has named one.
    std::optional<PlayerRow> ownPlayer(bool r);
    // A name that can't be stored is kept in memory, so that a broken file or a full disk stops
    // nobody from playing; storeOwnPlayer() tries again.
    void nameOwnPlayer(const std::string& name, bool r);
    void storeOwnPlayer(bool r);
    // Gives the own player another name, and the statistics stored under the old one with it, in
    // one transaction. The id, the rating and the games played stay; the game logs keep the names
    // they were written with. False, and nothing changed, when there is no own player or the
    // file can't be written.
    bool renameOwnPlayer(const std::string& name, bool r);

    // The one-row tables as the screens use them; the first-run values when there is no row.
    Settings settings(bool r);
    int soundVolume();
    int nonpersonalized();

    bool insertSettingsData(const Settings& settings);
    bool updateSettingsData(const Settings& settings);
    std::vector<Settings> selectAllSettingsData();
    bool insertRSettingsData(const Settings& settings);
    bool updateRSettingsData(const Settings& settings);
    std::vector<Settings> selectAllRSettingsData();
    bool insertUSettingsData(int sound_volume);
    bool updateUSettingsData(int sound_volume);
    std::vector<int> selectAllUSettingsData();
    bool insertGDPRSettings(int nonpersonalized);
    bool updateGDPRSettings(int nonpersonalized);
    std::vector<int> selectAllGDPRSettings();

    // Stores the game, its scores and the new ratings in one transaction: whole or not at all.
    // A player without a rating is left out.
    bool onGameCompleted(const CompletedGame& game, bool r);
    // Summed, each list of maps has one element for all games. A map for each game would take
    // 100 MB, and most of the reading time, for 10,000 games.
    enum class Maps { PerGame, Summed };
    // One entry under the player's name, or none when the player has no stored game.
    std::map<std::string, Statistics> getScoresData(const std::string& player_name, bool r,
                                                    Maps maps = Maps::PerGame);
    std::vector<std::string> selectPlayersFromScores(bool r);

    static std::string map2jsonstring(const Statistics::Counts& map);
    // Throws ParseException. Whatever is valid JSON but no integer member is passed over.
    static Statistics::Counts json2map(const std::string& text);
    // As json2map, but adds the counts to `totals`.
    static void addJsonCounts(const std::string& text, Statistics::Counts& totals);

private:
    SQLiteManager() = default;

    void addWhatIsMissing();
    std::optional<PlayerRow> storedOwnPlayer(bool r);

    std::mutex unstoredMutex_;
    std::array<std::optional<PlayerRow>, 2> unstoredOwnPlayers_;  // by `r`
};
