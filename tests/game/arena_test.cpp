/*
 * Runs the arena as its command line does and checks that a seed settles the games whatever the
 * number of threads, that the figures come out as JSON, and that the exit status tells how a run
 * went. Options are parsed from a line of text split at its spaces. The logs go to folders under
 * the working directory and are read back from there.
 */
#include "arena/arena.h"

#include <gmock/gmock.h>

#include "arena/command_line.h"
#include "core/util.h"
#include "game/action_type.h"
#include "game/game_log.h"

namespace {

using namespace mahjong;

arena::Options options(const std::string& line) {
    return arena::parse_options(Util::split(line, ' '));
}

TEST(Arena, ASeedGivesTheSameGamesOnAnyNumberOfThreads) {
    const std::string line = "--seats random,tsumogiri,random,random --games 6 --type 1";
    const arena::Result one = arena::run(options(line + " --seed 7 --logs one"));
    const arena::Result three = arena::run(options(line + " --seed 7 --logs three --jobs 3"));
    arena::run(options(line + " --seed 8 --logs other"));

    EXPECT_EQ(one.seats, three.seats);
    EXPECT_EQ(read_game_log("one/7-000005.mjson"), read_game_log("three/7-000005.mjson"));
    EXPECT_NE(read_game_log("one/7-000005.mjson"), read_game_log("one/7-000004.mjson"));
    EXPECT_NE(read_game_log("one/7-000005.mjson"), read_game_log("other/8-000005.mjson"));
    // The figures follow the player to whichever seat it gets.
    EXPECT_EQ(one.seats[1].wins + one.seats[1].open_hands, 0);
    // Shows that calls are counted at all, so the zero above is not an idle counter.
    EXPECT_GT(one.seats[2].open_hands, 0);
}

TEST(Arena, ReportsItsFiguresAsJson) {
    arena::Result result{.games = 5, .aborts = {{3, "why"}}, .seconds = 1.5, .seats = {}};
    // Two firsts, a second and a fourth give a mean place of (2 + 2 + 4) / 4 = 2. The interval is
    // 1.96 * sqrt(2 / 4), where the first 2 is the sample variance. The rates divide by the 40, as
    // in 10 / 40 = 0.25; a seat without figures shows zeros.
    result.seats[0] = {"random", {2, 1, 0, 1}, 40, 10, 4, 6, 20};
    EXPECT_THAT(
        result.to_json(),
        testing::StartsWith(R"({"games":5,"aborted":1,"seconds":1.500,"seats":[{"kind":"random",)"
                            R"("mean_place":2.0000,"place_ci95":1.3859,"win_rate":0.2500,)"
                            R"("deal_in_rate":0.1000,"riichi_rate":0.1500,"call_rate":0.5000},)"
                            R"({"kind":"","mean_place":0.0000,"place_ci95":0.0000,)"));
}

TEST(Arena, ExitStatusTellsAbortedGamesAndBadArguments) {
    arena::SeatKinds kinds = arena::standard_seat_kinds();
    kinds["mute"] = [](const arena::SeatSetup&) {
        // Answers with no action even when it has to discard, which aborts the game.
        return arena::view_fed_seat([](const Action&) { return none_action(); });
    };
    // 1 is for a run that fails, also when no folder can be made below /dev/null; 2 is for
    // arguments that are refused.
    const std::pair<const char*, int> cases[] = {
        {"--seats random,random,random,tsumogiri --games 1", 0},
        {"--seats random,random,random,mute --games 2 --jobs 2", 1},
        {"--seats random,random,random,random --games 1 --logs /dev/null/logs", 1},
        {"--seats random,random,random,nobody --games 1", 2},
        {"--seats random,random,random --games 1", 2},
        {"--seats random,random,random,random", 2},
        {"--seats random,random,random,random --games 1x", 2},
        {"--seats random,random,random,random --games 1 --type 3", 2},
        {"--seats random,random,random,random --games 1 --logs", 2},
    };
    for (const auto& [line, status] : cases)
        EXPECT_EQ(arena::run_command(Util::split(line, ' '), kinds), status) << line;
}

}  // namespace
