// Whole games over real sockets: what they leave in the log and in the database.
#include <fmt/chrono.h>

#include <fstream>

#include "SUO/clients/suo_clients.h"
#include "db/sqlite_manager.h"
#include "net/served_game.h"
#include "siskin/client/tcp_siskin.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// One kind of computer player: the names are the prefix plus 1 to 3, and rating is the value that
// a stored game of theirs must show afterwards.
struct Opponents {
    const char* label;
    GameVenue venue;
    const char* prefix;
    double rating;
    std::function<std::unique_ptr<net::ComputerClient>(std::string name, std::uint16_t port)> make;
};

// PrintToStringParamName builds the test's name from this output, so a label may hold only
// letters, digits and underscores.
void PrintTo(const Opponents& opponents, std::ostream* out) {
    *out << opponents.label;
}

class ComputerGame : public testing::TestWithParam<Opponents> {};

INSTANTIATE_TEST_SUITE_P(
    , ComputerGame,
    testing::Values(
        Opponents{"LocalSuo", GameVenue::Local, "SUO", 1990.0,
                  [](auto name, auto) { return std::make_unique<UDSSuo>(name, "default"); }},
        Opponents{"TlsSuo", GameVenue::Network, "SUO", 1990.0,
                  [](auto name, auto at) { return std::make_unique<TCPSuo>(name, "default", at); }},
        Opponents{
            "TlsSiskin", GameVenue::Network, "SI", 1500.0,
            [](auto name, auto at) { return std::make_unique<TCPSiskin>(name, "default", at); }}),
    testing::PrintToStringParamName());

// The comparison also covers an empty actor: nullopt counts the events that name no player, such
// as end_kyoku, and not those of every seat.
int count_events(const std::vector<Action>& log, const char* type, std::optional<int> actor) {
    return static_cast<int>(std::ranges::count_if(
        log, [&](const Action& event) { return event.is(type) && event.actor == actor; }));
}

void expect_record_matches_log(const Statistics& record, const std::vector<Action>& log, int seat) {
    const std::vector<int>& scores = *log.back().scores;
    EXPECT_THAT(record.score_, ElementsAre(scores[seat]));
    EXPECT_THAT(record.kyouku_count_, ElementsAre(count_events(log, "end_kyoku", std::nullopt)));
    EXPECT_THAT(record.winning_kyoku_count_, ElementsAre(count_events(log, "hora", seat)));
    EXPECT_THAT(record.reach_count_, ElementsAre(count_events(log, "reach_accepted", seat)));
    EXPECT_THAT(record.pon_count_, ElementsAre(count_events(log, "pon", seat)));
    EXPECT_THAT(record.chi_count_, ElementsAre(count_events(log, "chi", seat)));

    int place = 1;
    for (int other = 0; other < 4; ++other) {
        // Equal scores go to the lower seat. With 30000, 25000, 25000 and 20000, seat 2 is passed
        // by seat 0 on points and by seat 1 on the tie, so it comes third, while seat 1 is second.
        place += scores[other] > scores[seat] || (scores[other] == scores[seat] && other < seat);
    }
    EXPECT_THAT(record.ranks_, ElementsAre(place));
}

// Plays one game and holds three accounts of it against each other: the end_game that the table
// client received, the log, and the database. Each ElementsAre with a single value also proves
// that the game was stored once and not twice.
TEST_P(ComputerGame, IsLoggedRatedAndStoredOnce) {
    const Opponents& opponents = GetParam();
    ServerSettings settings = quick_game();
    settings.game_type = 1;
    // The table client joins last, at index 3, and the swap brings it to seat 0. If the
    // arrangement were ignored, a computer player would sit there and the check of names[0] would
    // fail.
    settings.dealing.arrange_seats = [](Players& players) { std::swap(players[0], players[3]); };
    ServedGame game(opponents.venue, settings);
    for (const char* number : {"1", "2", "3"}) {
        game.seat(opponents.make(opponents.prefix + std::string(number), game.port));
    }
    const auto table = game.seat_table_client("Me");
    const Action end = play_until(*table, of_type("end_game"));
    table->stop();
    ASSERT_TRUE(game.finishes());
    game.server.reset();

    EXPECT_THAT(game.log_names(), ElementsAre(MatchesRegex(R"(.*/2...-..-..-[0-9]{6}\.mjson)")));
    const std::vector<Action> log = game.log();
    EXPECT_EQ(log.back(), end);
    EXPECT_EQ(std::ranges::count_if(log, of_type("replacement")), 0);
    const std::vector<std::string> names = log.front().names.value();
    ASSERT_EQ(names[0], "Me");
    for (int seat = 0; seat < 4; ++seat) {
        expect_record_matches_log(game.stored(names[seat]), log, seat);
    }

    // After a first game the factor is 0.998, so 1500 changes by 0.998 times 30, 10, -10 or -30;
    // first place gives 1529.94. The same values are expected against opponents rated 1990 as
    // against those at 1500, with no pull from the table.
    const double first_ratings[] = {1529.94, 1509.98, 1490.02, 1470.06};
    const auto me = SQLiteManager::getInstance()->ownPlayer(game.network);
    EXPECT_DOUBLE_EQ(me->rating, first_ratings[game.stored("Me").ranks_.at(0) - 1]);
    EXPECT_EQ(me->games_played, 1);
    EXPECT_THAT(game.stored(names[1]).rates_, ElementsAre(DoubleEq(opponents.rating)));
}

using WholeGame = OverEachTransport;
INSTANTIATE_TEST_SUITE_P(, WholeGame, kTransports, transport_name);

// The table client queues its messages in a ring of fixed capacity. The longer game type has to
// bring more messages than the ring holds, or the wrap would go untested, hence the check of the
// count after the game.
TEST_P(WholeGame, TheTablesRingWrapsAround) {
    ServerSettings settings = quick_game();
    settings.game_type = 1;
    settings.write_replays = 0;
    ServedGame game(GetParam(), settings);
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    const auto table = game.seat_table_client("Me");

    int messages = 0;
    // The comma counts each message, the last one included, before it is tested. The hello is not
    // among them, as seat_table_client has already taken it.
    play_until(*table, [&](const Action& message) { return ++messages, message.is("end_game"); });
    EXPECT_GT(messages, net::TableClient::kRingCapacity + 1);
    EXPECT_EQ(table->queueSize(), 0);
    EXPECT_THAT(game.log_names(), IsEmpty());
}

// A guest who does that is replaced instead: HostilePeer.
TEST_P(WholeGame, TheHostsAnswerAgainstTheRulesEndsItAndNothingIsStored) {
    ServedGame game(GetParam());
    // Joining first under quick_game's fixed order makes this seat 0, the actor that the false win
    // below names.
    Peer cheat = game.seat_host("Me");
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    const Action draw = play_until(cheat, of_type("tsumo"));
    // Capturing has to begin before the answer is sent, as the server may report the end at any
    // moment after it.
    testing::internal::CaptureStderr();
    cheat.say(Action{.type = "hora", .actor = 0, .target = 0, .pai = draw.pai}.to_json());

    EXPECT_EQ(cheat.read(), "");
    EXPECT_FALSE(game.finishes());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("The game has ended early: Cannot hora. In Game::"));
    EXPECT_EQ(game.log().back().type, "tsumo");
    EXPECT_THAT(SQLiteManager::getInstance()->selectPlayersFromScores(game.network), IsEmpty());
}

TEST_P(WholeGame, IsStoredWhenThePlayerQuitsAtTheFinalRanking) {
    ServedGame game(GetParam());
    Peer player = game.seat_host("Me");
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    const Action end = play_until(player, of_type("end_game"));

    // No further frame runs, and the opponents may go before the server does.
    game.clients.clear();
    // Nothing in this test runs posted functions, so the game has to be stored by the time the
    // server is destroyed.
    game.server.reset();
    EXPECT_THAT(game.stored("Me").score_, ElementsAre(end.scores->at(0)));
    EXPECT_EQ(game.log().back(), end);
}

TEST_P(WholeGame, IsStoredWhileThePlayerStillLooksAtTheFinalRanking) {
    ServedGame game(GetParam());
    Peer player = game.seat_host("Me");
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    play_until(player, of_type("end_game"));
    // A single pass must be enough to store the game, although the server still exists and the
    // player is still connected.
    base::runPostedFunctions();
    EXPECT_EQ(game.stored("Me").score_.size(), 1u);
}

TEST(LocalGame, InTrainingIsLoggedButNotStored) {
    ServerSettings settings = quick_game();
    settings.training_mode = 1;
    ServedGame game(GameVenue::Local, settings);
    game.seat_discarders({"Me", "SUO1", "SUO2", "SUO3"});

    EXPECT_TRUE(game.finishes());
    EXPECT_THAT(game.log_names(), ElementsAre(testing::EndsWith("_training.mjson")));
    EXPECT_THAT(SQLiteManager::getInstance()->selectPlayersFromScores(false), IsEmpty());
    EXPECT_EQ(SQLiteManager::getInstance()->ownPlayer(false)->games_played, 0);
}

// The name dialog refuses such a name now, but one stored before keeps its row, scores and rating.
TEST(LocalGame, KeepsThePlayerWhoseNameLooksLikeAComputerPlayersApart) {
    SQLiteManager& database = *SQLiteManager::getInstance();
    database.setUp();
    // Stored before the game is built, so the constructor finds an own player and adds no Me. The
    // name differs from SUO1 only in letter case and full-width forms, so a lookup that folded
    // these would merge the two rows.
    database.insertPlayersData("ｓｕｏ１", PlayerKind::Self, 1500.0, 0, false);
    ServedGame game(GameVenue::Local);
    game.seat_discarders({"ｓｕｏ１", "SUO1", "SUO2", "SUO3"});
    ASSERT_TRUE(game.finishes());

    EXPECT_THAT(database.selectPlayersFromScores(false),
                testing::UnorderedElementsAre("ｓｕｏ１", "SUO1", "SUO2", "SUO3"));
    const Statistics own = game.stored("ｓｕｏ１");
    ASSERT_EQ(own.ranks_.size(), 1u);
    const double first_ratings[] = {1529.94, 1509.98, 1490.02, 1470.06};
    EXPECT_THAT(own.rates_, ElementsAre(DoubleEq(first_ratings[own.ranks_[0] - 1])));
    EXPECT_THAT(game.stored("SUO1").rates_, ElementsAre(DoubleEq(1990.0)));
}

TEST(LocalGame, FailsWhenAClientLeavesOrTalksNonsense) {
    // Three ways to leave: closing without a word, a line that is not JSON, and valid JSON with a
    // tile that does not exist. Each needs a game of its own, since each ends it.
    for (const char* last_words : {"", "nonsense\n", "{\"type\":\"dahai\",\"pai\":\"1x\"}\n"}) {
        ServedGame game(GameVenue::Local);
        game.seat_discarders({"SUO1", "SUO2", "SUO3"});
        Peer player = game.seat_peer("Me");
        play_until(player, of_type("dahai"));
        player.write(last_words);
        player.close();
        EXPECT_FALSE(game.finishes()) << last_words;
    }
}

TEST(LocalGame, IsPlayedAndStoredWhenItsLogCannotBeMade) {
    // A regular file named local keeps the folder of that name from being made, which is the
    // failure that on_log_failure has to report, once.
    std::ofstream("local") << "a file in the folder's place";
    std::vector<std::string> reasons;
    ServerSettings settings = quick_game();
    settings.on_log_failure = [&](auto, const std::string& reason) { reasons.push_back(reason); };
    ServedGame game(GameVenue::Local, settings);
    game.seat_discarders({"Me", "SUO1", "SUO2", "SUO3"});
    EXPECT_TRUE(game.finishes());
    EXPECT_THAT(reasons, ElementsAre("Not a directory"));
    EXPECT_EQ(game.stored("Me").score_.size(), 1u);
}

TEST(LocalGame, OverwritesNoLogThatBearsItsTimeStamp) {
    constexpr std::size_t kSeconds = 100;
    std::filesystem::create_directory("local");
    const std::time_t now = std::time(nullptr);
    // One empty file for each of the next 100 seconds, so the second that the game takes for its
    // name is already occupied. A game that overwrote one would leave 100 files instead of 101.
    for (std::size_t second = 0; second < kSeconds; ++second) {
        std::ofstream(fmt::format("local/{:%Y-%m-%d-%H%M%S}.mjson", fmt::localtime(now + second)));
    }
    ServedGame game(GameVenue::Local);
    game.seat_discarders({"Me", "SUO1", "SUO2", "SUO3"});
    EXPECT_TRUE(game.finishes());
    EXPECT_EQ(game.log_names().size(), kSeconds + 1);
}

TEST(LocalGame, KeepsItsSocketWhenASecondCopyWantsIt) {
    ServedGame game(GameVenue::Local);
    // The refused attempt must leave the first server's socket in place, or the clients seated
    // afterwards could not connect.
    EXPECT_THAT([] { UDSActiveGameServer::create(net::kLocalSocketName, {}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
    game.seat_discarders({"Me", "SUO1", "SUO2", "SUO3"});
    EXPECT_TRUE(game.finishes());
}

TEST(LocalGame, PausesBeforeAndAfterEachAnswer) {
    ServerSettings settings = quick_game();
    settings.game_speed = 1;
    ServedGame game(GameVenue::Local, settings);
    Peer player = game.seat_peer("Me");
    const auto start = std::chrono::steady_clock::now();
    game.seat_discarders({"SUO1", "SUO2", "SUO3"});
    play_until(player, of_type("start_kyoku"));
    // Four seats with a pause of 50 ms before and after each answer make at least 400 ms. The
    // clock starts before the last three players join, so the measured time includes all of these
    // pauses.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 4 * 2 * std::chrono::milliseconds(50));
}

}  // namespace
