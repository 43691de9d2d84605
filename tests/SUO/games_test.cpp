// Whole games through the referee.
#include <gtest/gtest.h>

#include "SUO/model_writer.h"
#include "SUO/scripted_table.h"
#include "arena/arena.h"
#include "arena/suo_kind.h"
#include "base/files.h"
#include "support/environment.h"

namespace mahjong::test {
namespace {

// Turns each aborted game into a failure of the calling test, with the reason, so the tests look
// only at the results they care about.
arena::Result play(const arena::Options& options,
                   const arena::SeatKinds& kinds = arena::standard_seat_kinds()) {
    const arena::Result result = arena::run(options, kinds);
    for (const auto& [game, reason] : result.aborts) ADD_FAILURE() << game << ": " << reason;
    return result;
}

TEST(Games, NoAnswerIsRejectedHoweverBadTheModels) {
    arena::SeatKinds kinds = arena::standard_seat_kinds();
    for (const unsigned seed : {1, 2}) {
        const std::string name = "untrained" + std::to_string(seed);
        std::filesystem::create_directory(base::writableFolder() / name);
        write_random_models(base::writableFolder() / name, seed);
        kinds[name] = arena::suo_kind(base::writableFolder() / name);
    }
    arena::Options options;
    options.seats = {"untrained1", "siskin", "untrained2", "random"};
    options.games = support::rounds(10);
    options.jobs = 2;
    const arena::Result result = play(options, kinds);
    // Random scores must have led to some calls, or the run would say nothing about answers to
    // discards.
    EXPECT_GT(result.seats[0].open_hands + result.seats[2].open_hands, 0);
}

TEST(Games, ThePackagesModelsWinHandsAndPlayAlikeOnAnyNumberOfJobs) {
    arena::Options options;
    options.seats = {"suo", "siskin", "random", "random"};
    options.games = 4;
    // The same options run twice, first with the default number of jobs and then with two, so only
    // the spread of work differs.
    const arena::Result alone = play(options);
    options.jobs = 2;
    EXPECT_EQ(play(options).seats, alone.seats);
    EXPECT_GT(alone.seats[0].wins, 0);
}

// Four mirrors look over the players' shoulders, like the advisor: their answers go unheeded.
class Onlookers {
public:
    // Each mirror gets the event as its seat would see it, then works out for itself what that
    // seat may do; the result must match the referee's, as must the seat's own hand.
    void compare(const Table& referee, const Action& event) {
        for (int index = 0; index < SEAT_COUNT; ++index) {
            SGame& mirror = mirrors_[index];
            const Action view = referee.action_in_view(event, index, true);
            mirror.onAction(view);
            const Action own_view = mirror.action_in_view(mirror.current_action, index, true);
            ASSERT_EQ(own_view.possible_actions, view.possible_actions) << event;
            ASSERT_EQ(own_view.cannot_dahai, view.cannot_dahai) << event;
            ASSERT_EQ(mirror.own_seat().tehais, referee.seat(index).tehais) << event;
            // The sticks left over go to the leader only with the end of the game.
            if (!event.is("end_game")) compare_open_state(mirror, referee, event);
        }
    }

private:
    // Other hands are hidden from a mirror, so just their size is compared, beside what lies open.
    static void compare_open_state(const Table& mirror, const Table& referee, const Action& event) {
        const auto open_state = [](const Seat& seat) {
            return std::tuple(seat.score, seat.tehais.size(), seat.ho, seat.furos, seat.reach());
        };
        for (int index = 0; index < SEAT_COUNT; ++index) {
            ASSERT_EQ(open_state(mirror.seat(index)), open_state(referee.seat(index))) << event;
        }
    }

    SGame mirror() { return {"onlooker", "default", networks_}; }

    // Declared before the mirrors, which are built from it; members are initialised in order of
    // declaration.
    ScriptedNetworks networks_;
    std::array<SGame, SEAT_COUNT> mirrors_{mirror(), mirror(), mirror(), mirror()};
};

TEST(Games, TheMirrorAgreesWithTheRefereeAtEveryEvent) {
    arena::Options options;
    options.seats = {"random", "siskin", "random", "siskin"};
    options.games = support::rounds(12);
    // Games with an odd index run in training mode, so both settings are covered.
    options.prepare = [](ActiveGame& game, int index) {
        game.training_mode = index % 2;
        // std::function needs a target it can copy; the shared pointer lets copies keep one set of
        // mirrors, made anew for each game prepared.
        game.on_action = [&game, onlookers = std::make_shared<Onlookers>()](const Action& event) {
            // Once a mismatch is recorded comparing stops, so that the first one isn't buried
            // under its consequences.
            if (!testing::Test::HasFailure()) onlookers->compare(game, event);
        };
    };
    play(options);
}

}  // namespace
}  // namespace mahjong::test
