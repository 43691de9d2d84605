// Whatever one peer of a network game does, the other seats get to finish it.
#include <fmt/core.h>
#include <sys/resource.h>

#include <future>
#include <thread>

#include "db/sqlite_manager.h"
#include "net/remote_player.h"
#include "net/served_game.h"
#include "siskin/client/tcp_siskin.h"
#include "support/environment.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

// The hostile peer takes seat 1, so that seats both before and after it hear of its replacement.
Peer seat_among_siskins(ServedGame& game) {
    // Seats are filled in the order of these calls, which makes the peer that comes second seat 1,
    // the number that is_own_draw and the expected logs are written for.
    const auto seat_siskin = [&](const char* name) {
        game.seat(std::make_unique<TCPSiskin>(name, "default", game.port));
    };
    seat_siskin("SI1");
    Peer peer = game.seat_peer("Rogue");
    seat_siskin("SI2");
    seat_siskin("SI3");
    return peer;
}

// Repeats are kept, in the order of the log, so ElementsAre(1) asks for one replacement in the
// whole game, and that of seat 1.
std::vector<int> replaced_seats(const ServedGame& game) {
    std::vector<int> seats;
    for (const Action& event : game.log()) {
        if (event.is("replacement")) seats.push_back(*event.actor);
    }
    return seats;
}

// Stopping here leaves the peer owing an answer, so that what it sends next, or fails to send, is
// judged as its turn. The seat is fixed, so this fits a peer seated second.
bool is_own_draw(const Action& message) {
    return message.is("tsumo") && message.actor == 1;
}

TEST(HostilePeer, IsReplacedForAnAnswerThatCannotBeRead) {
    // From no JSON at all, through JSON cut short and of the wrong shape, to values out of range,
    // a very long text and deep nesting. The answer with a NUL needs its length of 3 given, or the
    // string would end before its first byte.
    const std::string answers[] = {
        "garbage",
        std::string("\0\xff\xfe", 3),
        R"({"type":"dahai","act)",
        "{}",
        "[1,2]",
        R"({"type":"dahai","actor":1,"pai":"1x","tsumogiri":true})",
        R"({"type":"dahai","actor":9})",
        R"({"type":"none","text":")" + std::string(5000, 'x') + "\"}",
        std::string(1000, '['),
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 60));
        // A game for each answer, since the first bad one costs the peer its seat.
        ServedGame game(GameVenue::Network);
        Peer rogue = seat_among_siskins(game);
        play_until(rogue, is_own_draw);
        rogue.write(answer);

        // The very next read is the closing: neither an explanation nor a further event of the
        // game comes before it.
        EXPECT_EQ(rogue.read(), "");
        ASSERT_TRUE(game.finishes());
        EXPECT_THAT(replaced_seats(game), ElementsAre(1));
        // The result is stored under the name that joined, though seat 1 was played to the end by
        // a replacement.
        EXPECT_EQ(game.stored("Rogue").score_.back(), game.log().back().scores->at(1));
    }
}

// A kind of tile that the hand lacks, red fives aside.
std::string a_tile_not_in(const std::vector<Pai>& hand) {
    // Needs no upper bound, as a hand of 14 tiles can't cover more than 14 kinds. With the ids 0,
    // 1 and 3 in the hand, kind 2 is the answer.
    for (int kind = 0;; ++kind) {
        const Pai tile = Pai::from_id(kind);
        if (std::ranges::none_of(hand, [&](const Pai& held) { return held.id == tile.id; })) {
            return tile.to_s();
        }
    }
}

TEST(HostilePeer, IsReplacedForAnAnswerAgainstTheRulesAndTheGameIsStored) {
    // Written with the tile drawn for {0} and a tile that the hand lacks for {1}.
    const struct {
        const char* cheat;
        // Format strings, hence the doubled braces. For a drawn 5m, the pai "{0}" is sent as "5m"
        // and each doubled brace as a single one.
        std::vector<const char*> answers;
        // Part of what the server must print to stderr about the answer.
        const char* rule;
    } cases[] = {
        {"a tile it doesn't hold",
         {R"({{"type":"dahai","actor":1,"pai":"{1}","tsumogiri":false}})"},
         "Cannot dahai this pai."},
        {"a call it wasn't offered",
         {R"({{"type":"pon","actor":1,"target":0,"pai":"{0}","consumed":["{0}","{0}"]}})"},
         "Unexpected response type pon"},
        {"another seat's actor",
         {R"({{"type":"dahai","actor":2,"pai":"{0}","tsumogiri":true}})"},
         "Invalid actor."},
        {"an answer twice",
         {R"({{"type":"dahai","actor":1,"pai":"{0}","tsumogiri":true}})",
          R"({{"type":"dahai","actor":1,"pai":"{0}","tsumogiri":true}})"},
         "Unexpected response type dahai"},
        // What it says reaches the terminal, but not the terminal's controls, nor an override that
        // would turn the line round.
        {"a server's notice",
         {R"({{"type":"error","actor":1,"message":"Oops\u001b[2J\u009b0m\u202eko\u200b"}})"},
         "Oops [2J 0m ko "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cheat);
        ServedGame game(GameVenue::Network);
        Peer rogue = seat_among_siskins(game);
        std::vector<Pai> hand;
        const Action draw = play_until(rogue, [&](const Action& message) {
            // The predicate sees each message on the way to the draw, so it can pick up the dealt
            // hand in passing; a later deal would overwrite it.
            if (message.is("start_kyoku")) hand = message.tehais->at(1);
            return is_own_draw(message);
        });
        // The drawn tile is held as well, and must not be offered as one that the hand lacks.
        hand.push_back(*draw.pai);

        // Starts before the first answer is written, because the server replies on its own time
        // and might print at once.
        testing::internal::CaptureStderr();
        for (const char* answer : c.answers) {
            rogue.write(fmt::format(fmt::runtime(answer), draw.pai->to_s(), a_tile_not_in(hand)));
        }
        // The seat is given up, and the connection closed after the game.
        while (!rogue.read().empty()) continue;
        ASSERT_TRUE(game.finishes());
        // Read after the game is over, when the lines about the replacement have been printed.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::AllOf(HasSubstr("seat 1 is replaced"), HasSubstr(c.rule)));

        const std::vector<Action> log = game.log();
        EXPECT_TRUE(log.back().is("end_game"));
        EXPECT_THAT(replaced_seats(game), ElementsAre(1));
        // The four who joined are in the scores, the peer among them, and no name of a
        // replacement.
        EXPECT_THAT(SQLiteManager::getInstance()->selectPlayersFromScores(true),
                    testing::UnorderedElementsAre("Rogue", "SI1", "SI2", "SI3"));
        EXPECT_EQ(game.stored("Rogue").score_.back(), log.back().scores->at(1));
    }
}

// Every event of the hand in a soak; otherwise the first few, and a sample of the rest.
TEST(HostilePeer, MayResetItsConnectionAtAnyEvent) {
    const int stride = support::soaking() ? 1 : 23;
    // Tries 0 to 5 one by one, then 28, 51 and so on with the stride of 23. The loop has no bound
    // of its own: it ends when a game is over before the chosen event.
    for (int last = 0;; last += last < 5 ? 1 : stride) {
        SCOPED_TRACE(last);
        ServedGame game(GameVenue::Network);
        Peer rogue = seat_among_siskins(game);
        int seen = 0;
        // Events are counted from zero, so last == 0 resets at the first one. Stopping at end_game
        // as well keeps the peer from waiting for events that a short game doesn't have.
        const Action message = play_until(
            rogue, [&](const Action& event) { return seen++ == last || event.is("end_game"); });
        rogue.reset();

        ASSERT_TRUE(game.finishes());
        // The peer stayed to the end this time, so no replacement is asked for and no later event
        // is left to try.
        if (message.is("end_game")) break;
        EXPECT_THAT(replaced_seats(game), ElementsAre(1));
    }
}

TEST(HostilePeer, MayLeaveBeforeTheGameStarts) {
    ServedGame game(GameVenue::Network);
    game.seat_discarders({"Me"});
    // One leaves with a TCP reset and the other with an ordinary close, both before the fourth
    // player completes the table.
    game.seat_peer("A").reset();
    game.seat_peer("B").close();
    game.seat_discarders({"C"});

    // The second loss comes to light while the seats are told of the first.
    ASSERT_TRUE(game.finishes());
    // In any order, as either loss may be noticed first.
    EXPECT_THAT(replaced_seats(game), testing::UnorderedElementsAre(1, 2));
}

TEST(HostilePeer, GoneJustBeforeTheEndHoldsNobodyUp) {
    // The observer has to be in the settings before there is a game to seat a peer in, so it
    // refers to a place that is filled later. This and the promise are declared before the game
    // and so outlive it.
    std::optional<Peer> rogue;
    std::promise<void> has_answered;
    ServerSettings settings = quick_game();
    settings.observer = [&](const Game&, const Action& event) {
        if (!event.is("end_game")) return;
        // Holds the game at end_game until the peer's last answer is written, so that its loss
        // can't be taken for a missing answer. A future can be fetched once, which is enough for
        // the single end_game.
        has_answered.get_future().wait();
        rogue->reset();
    };
    ServedGame game(GameVenue::Network, settings);
    Peer at_the_ranking = game.seat_host("Me");
    rogue.emplace(game.seat_peer("Rogue"));
    game.seat_discarders({"A", "B"});
    // The peer needs a thread of its own, since the test's thread is busy with the host's seat.
    // Declared last, it is joined before anything it uses is destroyed.
    const std::jthread plays([&] {
        play_until(*rogue, of_type("end_kyoku"));
        rogue->say(kNone);
        has_answered.set_value();
    });

    play_until(at_the_ranking, of_type("end_game"));
    // The host's connection is closed in good order as well, right after the ranking.
    EXPECT_EQ(at_the_ranking.read(), "");
    EXPECT_TRUE(game.finishes());
}

TEST(HostilePeer, IsReplacedForSilence) {
    // The deadline exceeds the limit by 4, 7 and 92 here, so the allowance grows with the limit.
    EXPECT_EQ(TCPPlayer::answer_deadline(5).count(), 9);
    EXPECT_EQ(TCPPlayer::answer_deadline(15).count(), 22);
    EXPECT_EQ(TCPPlayer::answer_deadline(300).count(), 392);

    ServerSettings settings = quick_game();
    // The shortest whole limit keeps the wait for the silent peer short.
    settings.time_limit = 1;
    ServedGame game(GameVenue::Network, settings);
    Peer rogue = seat_among_siskins(game);
    play_until(rogue, is_own_draw);

    ASSERT_TRUE(game.finishes());
    // Contains rather than ElementsAre: with so short a limit, the test doesn't insist that the
    // other seats were quick enough.
    EXPECT_THAT(replaced_seats(game), testing::Contains(1));
    EXPECT_EQ(rogue.read(), "");
}

TEST(HostilePeer, IdleConnectionsTakeNoSeatAndTheOldestMakeWay) {
    // Both ends of every connection are in this process.
    rlimit descriptors{};
    // A process may raise its soft limit up to the hard one without privileges. Each waiting
    // connection costs two descriptors here.
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    ServedGame game(GameVenue::Network);
    std::vector<Peer> idle;
    for (std::size_t i = 0; i < net::kMaxWaitingSessions; ++i) {
        idle.push_back(Peer::over_tcp(game.port));
        // Keeps the listening queue short: the server has accepted all before it refuses this one.
        if (i % 64 == 0) {
            // Plain text where a TLS handshake is due gets the connection closed, and reading
            // until then waits for the server to catch up. It happens at i = 0, 64, 128 and so on.
            Peer noisy = Peer::over_tcp(game.port);
            noisy.write("GET / HTTP/1.1\r\n\r\n");
            while (!noisy.read().empty()) continue;
        }
    }
    // The waiting places are full, so this connection is one too many and the first idle one has
    // to go.
    game.seat_discarders({"Me"});
    EXPECT_EQ(idle.front().read(), "");

    game.seat_discarders({"A", "B", "C"});
    EXPECT_TRUE(game.finishes());
    EXPECT_EQ(game.stored("Me").score_.size(), 1u);
}

}  // namespace
