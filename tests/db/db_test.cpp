/*
 * Exercises the SQLite storage of players, settings and finished games on a real database file,
 * through the SQLiteManager singleton, and checks the outcome with its own reading methods or with
 * plain SQL. The Database fixture calls setUp() before a test and captures the log, where refused
 * statements leave their text. Errors are provoked from outside: by triggers, by a forked child
 * whose file calls fail, or by spoiling the file itself. What the failure handler receives is
 * looked at after base::runPostedFunctions(). The bool that ends many calls picks the network
 * tables when true and the local ones when false.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <map>

#include "base/engine_thread.h"
#include "base/files.h"
#include "db/sql.h"
#include "db/sqlite_manager.h"
#include "support/trace_capture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The order matters: selectPlayersFromScores() is compared with this list as it stands, and the
// names ascend by their UTF-8 bytes. SUO1 and SUO2 are also among the seeded local players, while
// the other two are not.
const std::vector<std::string> kNames = {"O'Neil \"100%\"", "SUO1", "SUO2", "山田太郎"};

// A record in which no two numbers are equal, so that a swapped column shows.
Statistics distinctRecord(int n) {
    Statistics s;
    for (auto* member : {&s.score_,
                         &s.ranks_,
                         &s.kyouku_count_,
                         &s.winning_kyoku_count_,
                         &s.not_winning_kyoku_count_,
                         &s.ryukyoku_count_,
                         &s.tenpai_count_,
                         &s.hoju_ritsu_count_,
                         &s.chi_count_,
                         &s.pon_count_,
                         &s.daiminkan_count_,
                         &s.kakan_count_,
                         &s.ankan_count_,
                         &s.open_hand_count_,
                         &s.reach_count_,
                         &s.open_ron_count_,
                         &s.open_tsumo_count_,
                         &s.reach_ron_count_,
                         &s.reach_tsumo_count_,
                         &s.damaten_ron_count_,
                         &s.damaten_tsumo_count_,
                         &s.tsumo_scores_sum_,
                         &s.ron_scores_sum_}) {
        // Counting starts one above the argument, so distinctRecord(100) puts 101 in score_, 102
        // in ranks_ and so on up to 123 in ron_scores_sum_. Reordering the list above changes the
        // numbers that tests expect in particular columns.
        member->push_back(++n);
    }
    s.game_count_ = 1;
    s.rates_ = {1510.25};
    s.hoju_ten_kyoku_sum_ = {3900.5};
    s.yakus_count_ = {{{"reach1", 2}}};
    s.agari_pai_count_ = {{{"5mr", 1}, {"E", 2}}};
    s.hoju_pai_count_ = {{}};
    return s;
}

CompletedGame finishedGame() {
    CompletedGame game;
    game.date = "2026-01-02 03:04:05";
    game.replay_name = "2026-01-02-030405.mjson";
    for (const std::string& name : kNames) {
        // The right side of an assignment is evaluated first, so the size is taken before the name
        // is inserted: the four records start from 0, 100, 200 and 300, and their numbers don't
        // overlap.
        game.stats[name] = distinctRecord(100 * std::ssize(game.stats));
        game.games_played_by_name[name] = 1;
    }
    return game;
}

int queryInt(const std::string& text) {
    return sql::select(text, {}, [](const sql::Statement& row) { return row.integer(0); }).at(0);
}

// Games, scores and rated players.
std::array<int, 3> storedRows() {
    return {queryInt("SELECT count(*) FROM games"), queryInt("SELECT count(*) FROM scores"),
            queryInt("SELECT count(*) FROM players WHERE games_played > 0")};
}

std::vector<std::string> namesOf(const std::vector<PlayerRow>& rows) {
    std::vector<std::string> names;
    for (const PlayerRow& row : rows) names.push_back(row.name);
    return names;
}

class Database : public testing::Test {
protected:
    void SetUp() override { db.setUp(); }
    // The manager outlives the test, and some tests install a handler that refers to their local
    // variables; leaving it there would let a later failure write to a dead string.
    void TearDown() override { db.setFailureHandler({}); }

    SQLiteManager& db = *SQLiteManager::getInstance();
    support::TraceCapture log;
};

TEST_F(Database, SeedsOnceAndKeepsWhatWasChanged) {
    EXPECT_THAT(namesOf(db.selectAllPlayersData(false)), ElementsAre("SUO1", "SUO2", "SUO3"));
    EXPECT_EQ(db.selectAllPlayersData(true).size(), 6U);
    EXPECT_FALSE(db.ownPlayer(false));

    // The two differ in each of their ten fields, so a value saved to or read from the wrong table
    // shows.
    const Settings local{2, 3, 77, 0, 1, 0, 1, 0, 1, 1};
    const Settings network{1, 2, 5, 1, 0, 1, 0, 1, 0, 0};
    db.updateSettingsData(local);
    db.updateRSettingsData(network);
    db.updateUSettingsData(35);
    db.updateGDPRSettings(1);
    db.setUp();

    EXPECT_THAT(db.selectAllSettingsData(), ElementsAre(local));
    EXPECT_EQ(db.settings(true), network);
    EXPECT_EQ(db.soundVolume(), 35);
    EXPECT_EQ(db.nonpersonalized(), 1);
    EXPECT_THAT(log.text(), IsEmpty());

    EXPECT_FALSE(db.insertSettingsData({}));
    EXPECT_THAT(log.text(), HasSubstr("Error in INSERT 1, "));
}

TEST_F(Database, FindsOddNamesExactly) {
    // Each name catches another kind of inexact lookup: a LIKE wildcard that fits the seeded SUO
    // names, a match that ignores case, text that ends the SQL string early, and characters of
    // several bytes.
    for (const char* name : {"S%", "suo1", "x'); DROP TABLE rplayers;--", "山田太郎"}) {
        EXPECT_THAT(db.selectPlayersParticipantsData({name}, true), IsEmpty());
        ASSERT_TRUE(db.insertPlayersData(name, PlayerKind::Self, 1500, 0, true));
        ASSERT_TRUE(db.updatePlayersData(name, 1600.5, 3, true));
        // Id 7 follows the six seeded network players. The delete at the end of the round makes it
        // free again, so each name gets the same id.
        EXPECT_THAT(db.selectPlayersParticipantsData({name}, true),
                    ElementsAre(PlayerRow{7, name, PlayerKind::Self, 1600.5, 3}));
        EXPECT_EQ(db.ownPlayer(true).value().name, name);
        ASSERT_TRUE(db.deletePlayersData(name, true));
    }
    EXPECT_THAT(namesOf(db.selectAllPlayersData("S_1", true)), ElementsAre("SI1"));
}

TEST_F(Database, ABatchWritesAllOfItsRowsOrNone) {
    // A is acceptable and SUO1 already exists, so the batch breaks in the middle; A has to
    // disappear again with it.
    EXPECT_FALSE(db.insertPlayersDataT({{.name = "A"}, {.name = "SUO1"}, {.name = "B"}}, false));
    EXPECT_THAT(namesOf(db.selectAllPlayersData(false)), ElementsAre("SUO1", "SUO2", "SUO3"));
}

TEST_F(Database, AGameIsReadBackAsItWasStoredAndOnlyFromItsOwnTables) {
    CompletedGame game = finishedGame();
    // This player has a record but no entry in games_played_by_name, and must not turn up among
    // the stored names.
    game.stats["unrated"].score_ = {25000};
    ASSERT_TRUE(db.onGameCompleted(game, false));

    EXPECT_EQ(db.selectPlayersFromScores(false), kNames);
    EXPECT_THAT(db.selectPlayersFromScores(true), IsEmpty());
    for (const std::string& name : kNames) {
        EXPECT_EQ(db.getScoresData(name, false).at(name), game.stats[name]);
    }
    // Reading back through the manager would hide two columns swapped alike in writing and
    // reading, so one is read by name. SUO1 comes second in kNames, its record starts from 100 and
    // ranks_ takes the second number, hence 102.
    EXPECT_EQ(queryInt("SELECT game_rank FROM scores WHERE player_name='SUO1'"), 102);
    EXPECT_EQ(db.selectPlayersParticipantsData({"SUO1"}, false).at(0).rating, 1510.25);
}

TEST_F(Database, AFailureAtAnyStepStoresNothingAndIsLoggedAsOne) {
    // The triggers refuse a write to each of three tables in turn. With SUO2, rows of other names
    // can already be written, and these must be undone.
    const std::pair<std::string, std::string> failures[] = {
        {"INSERT ON games", "Error in INSERT 01, refused"},
        {"INSERT ON scores WHEN NEW.player_name = 'SUO2'", "Error in INSERT 11, refused"},
        {"UPDATE ON players WHEN NEW.name = 'SUO2'", "Error in UPDATE 11, refused"},
    };
    for (const auto& [when, breadcrumb] : failures) {
        sql::Connection().execute("CREATE TRIGGER t BEFORE " + when +
                                  " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        EXPECT_FALSE(db.onGameCompleted(finishedGame(), false));
        EXPECT_THAT(storedRows(), ElementsAre(0, 0, 0));
        EXPECT_THAT(log.text(), HasSubstr(breadcrumb));
        sql::Connection().execute("DROP TRIGGER t");
    }
    EXPECT_THAT(log.text(), Not(HasSubstr("AFTER COMMIT")));
}

// The own player of the network game has two games stored, and the local game has a player of the
// same name.
class Renaming : public Database {
protected:
    static constexpr char kOld[] = "山田太郎";

    void SetUp() override {
        Database::SetUp();
        for (const bool r : {false, true}) {
            ASSERT_TRUE(db.insertPlayersData(kOld, PlayerKind::Self, 1, 0, r));
        }
        for (const bool r : {false, true, true}) ASSERT_TRUE(db.onGameCompleted(finishedGame(), r));
    }

    // The players of both kinds of game, and what each name has stored in each.
    struct Stored {
        std::vector<PlayerRow> players[2];
        std::map<std::string, Statistics> scores[2];
        bool operator==(const Stored&) const = default;
    };

    Stored stored() {
        Stored stored;
        for (const bool r : {false, true}) {
            stored.players[r] = db.selectAllPlayersData(r);
            // Both the old and the new name are asked for, so leftovers under either show. A name
            // without games must add no key here, or the comparison after a renaming would fail on
            // the old one.
            for (const auto& name : {std::string(kOld), std::string("Ken"), std::string("SUO1")}) {
                stored.scores[r].merge(db.getScoresData(name, r));
            }
        }
        return stored;
    }
};

TEST_F(Renaming, TheOwnPlayerKeepsItsRowAndTakesItsStatisticsAlong) {
    Stored expected = stored();
    ASSERT_EQ(expected.scores[true].at(kOld).ranks_.size(), 2U);
    ASSERT_TRUE(db.renameOwnPlayer("Ken", true));

    std::ranges::find(expected.players[true], kOld, &PlayerRow::name)->name = "Ken";
    expected.scores[true]["Ken"] = expected.scores[true].extract(kOld).mapped();
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(db.ownPlayer(true).value().name, "Ken");
}

TEST_F(Renaming, AFailureAtEitherStepChangesNothing) {
    const Stored before = stored();
    for (const char* table : {"rplayers", "rscores"}) {
        sql::Connection().execute(fmt::format(
            "CREATE TRIGGER t BEFORE UPDATE ON {} BEGIN SELECT RAISE(ABORT, 'refused'); END",
            table));
        EXPECT_FALSE(db.renameOwnPlayer("Ken", true)) << table;
        EXPECT_EQ(stored(), before) << table;
        sql::Connection().execute("DROP TRIGGER t");
    }
    EXPECT_THAT(log.text(), HasSubstr("Error in UPDATE 1, refused"));
}

// Counts the system calls by which SQLite changes files, and lets one of them go wrong.
namespace disk {

enum class Fault { Kill, Full };
Fault fault;
int callsLeft;

bool strikes() {
    // With callsLeft at 2, two calls go through and the third and later ones fail, since the
    // counter keeps falling below zero. A disk that is full thus stays full.
    if (callsLeft-- > 0) return false;
    if (fault == Fault::Kill) raise(SIGKILL);
    errno = ENOSPC;
    return true;
}

ssize_t write(int file, const void* bytes, size_t size, off_t offset) {
    return strikes() ? -1 : pwrite(file, bytes, size, offset);
}

int remove(const char* path) {
    // Deleting works on a full disk, so under Full this neither fails nor uses up a call; the
    // order of the && matters for that.
    return fault == Fault::Kill && strikes() ? -1 : unlink(path);
}

// Stores a game in a child process whose disk fails after some calls. True if it said "stored".
bool storeGame(Fault kind, int calls) {
    const pid_t child = fork();
    if (child == 0) {
        fault = kind;
        callsLeft = calls;
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        vfs->xSetSystemCall(vfs, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(write));
        vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write));
        vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(remove));
        // _exit() ends the child without running the exit handlers and stream flushes it inherited
        // from the test program.
        _exit(SQLiteManager::getInstance()->onGameCompleted(finishedGame(), false) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Zero means a normal exit with code 0; death by SIGKILL gives another status, so it counts as
    // not stored.
    return status == 0;
}

}  // namespace disk

TEST_F(Database, AKillOrAFullDiskAtAnyWriteLeavesTheGameWholeOrAbsent) {
    int games = 0;
    for (const auto fault : {disk::Fault::Kill, disk::Fault::Full}) {
        const auto before = storedRows();
        int calls = 0;
        // Each try lets one more call through than the last, so the fault moves through the save
        // from its first write until a save gets by without meeting it.
        for (; !disk::storeGame(fault, calls); ++calls) {
            ASSERT_EQ(storedRows(), before) << "after " << calls << " calls";
            ASSERT_LT(calls, 1000);
        }
        ++games;
        EXPECT_GT(calls, 10) << "the faults never struck";
        // Each game has a score row for all four names, but only SUO1 and SUO2 are rows of the
        // players table, so the counts are 1, 4, 2 and then 2, 8, 2.
        EXPECT_THAT(storedRows(), ElementsAre(games, 4 * games, 2));
    }
}

TEST_F(Database, ACorruptFileGivesTheFirstRunValuesAndIsLeftAlone) {
    const std::string garbage(8192, 'x');
    std::ofstream(SQLiteManager::file()) << garbage;
    std::string reason;
    db.setFailureHandler([&](auto, const std::string& text) { reason = text; });

    db.setUp();
    EXPECT_EQ(db.settings(false), Settings{});
    EXPECT_EQ(db.soundVolume(), 100);
    EXPECT_EQ(db.nonpersonalized(), 0);
    EXPECT_FALSE(db.onGameCompleted(finishedGame(), false));

    base::runPostedFunctions();
    EXPECT_EQ(reason, "file is not a database");
    EXPECT_EQ(base::readFile(SQLiteManager::file()), garbage);
}

TEST_F(Database, AReadOnlyFileIsReportedAtTheStartAndStillRead) {
    using std::filesystem::perms;
    // 7 differs from the first-run volume of 100, so getting it back later proves that the file
    // was really read.
    db.updateUSettingsData(7);
    std::filesystem::permissions(base::writableFolder(), perms::all);
    std::filesystem::permissions(SQLiteManager::file(), perms{0444});
    std::string reason;
    db.setFailureHandler([&](auto, const std::string& text) { reason = text; });

    // Root may write anything, and becomes nobody for a moment. Others can't, and need not.
    const int self = setfsuid(65534);
    db.setUp();
    EXPECT_EQ(db.soundVolume(), 7);
    setfsuid(self);
    base::runPostedFunctions();
    EXPECT_EQ(reason, "the file is read-only");
}

TEST_F(Database, ADamagedJsonColumnReadsAsEmpty) {
    ASSERT_TRUE(db.onGameCompleted(finishedGame(), false));
    // The three columns are spoilt differently: broken syntax, NULL, and valid JSON that is an
    // array instead of an object. The game must keep its place, so each list still has one entry,
    // an empty map.
    sql::Connection().execute(
        R"(UPDATE scores SET game_yakus_count='{"a":}', game_agari_pai_count=NULL,
           game_hoju_pai_count='[1]')");

    const Statistics stat = db.getScoresData("SUO1", false).at("SUO1");
    EXPECT_THAT(stat.yakus_count_, ElementsAre(IsEmpty()));
    EXPECT_THAT(stat.agari_pai_count_, ElementsAre(IsEmpty()));
    EXPECT_THAT(stat.hoju_pai_count_, ElementsAre(IsEmpty()));
    EXPECT_THAT(log.text(), HasSubstr("kParseErrorValueInvalid"));
}

TEST(JsonColumns, AreCompactAndInKeyOrder) {
    EXPECT_EQ(SQLiteManager::map2jsonstring({{"E", 2}, {"1m", 0}}), R"({"1m":0,"E":2})");
    EXPECT_EQ(SQLiteManager::json2map(R"({"a":1,"a":5})"), (Statistics::Counts{{"a", 5}}));
}

TEST(JsonColumns, AreAddedUpByKeyWhateverKeysEachHas) {
    Statistics::Counts totals;
    // The values are powers of two, so each total tells which texts went into it: b is 1 + 64, d
    // is 2 + 8 and e is 16 + 32. The last text also has its keys out of order, so adding can't
    // depend on sorted input.
    for (const auto* text : {R"({"b":1,"d":2})", R"({"a":4,"d":8,"e":16})", R"({"e":32,"b":64})"}) {
        SQLiteManager::addJsonCounts(text, totals);
    }
    EXPECT_EQ(totals, (Statistics::Counts{{"a", 4}, {"b", 65}, {"d", 10}, {"e", 48}}));
}

}  // namespace
