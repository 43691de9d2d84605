// Logs of the real referee, replayed to their ends.
#include <gmock/gmock.h>

#include "arena/arena.h"
#include "game/local_tsumogiri.h"
#include "support/environment.h"
#include "support/scripted_seat.h"
#include "table/replay/viewer.h"
#include "table/table_text.h"

namespace {

using namespace support;
using mahjong::Action;
using testing::ElementsAre;

// An event, and the referee's table after it.
struct Moment {
    Action event;
    // Text made by describe() from the game, to be compared with what the other describe() makes
    // of the viewer's picture and state.
    std::string table;
};

// The hook keeps a reference to the moments, so they must outlive the playing of the game.
void record(mahjong::Game& game, std::vector<Moment>& moments) {
    game.on_responsesf([&game, &moments](const Action& event, std::ofstream&) {
        moments.push_back({event, describe(game)});
    });
}

bool endsHand(const Action& event) {
    return event.is("hora") || event.is("ryukyoku");
}

void expectReplayOf(const std::vector<Moment>& moments, Viewer& viewer) {
    // After a win or draw the next event arrives with a frame alone. A tap there would take one
    // step too many, and every later comparison would be off by one.
    bool followsByItself = false;
    // A balance: each win or draw adds one, and each result screen that settle() closes takes one
    // away. A hand won by two seats adds two and needs two screens closed.
    int results = 0;
    for (const auto& [event, table] : moments) {
        if (followsByItself) {
            viewer.screen.step();
        } else {
            results -= viewer.settle();
            viewer.tap();
        }
        ASSERT_FALSE(viewer.isGone()) << event;
        followsByItself = endsHand(event);
        results += endsHand(event);
        // Between hands our table is clear, while the referee's keeps its tiles.
        if (viewer.state().doras.empty()) continue;
        ASSERT_EQ(describe(viewer.scene().view(), viewer.state()), table) << event;
    }
    EXPECT_EQ(results, 0) << "every win and draw has its screen";
    for (int seat = 0; seat < table::kSeats; ++seat) {
        // The last moment must be an event that carries scores, as its optional is read unchecked.
        EXPECT_EQ(viewer.state().seats[seat].score, moments.back().event.scores->at(seat));
    }
}

void expectWayBackToTheMenu(Viewer& viewer) {
    viewer.screen.tap("OK");
    EXPECT_THAT(viewer.menus.opened, ElementsAre("local"));
    EXPECT_TRUE(viewer.isGone());
}

TEST(WholeLog, ShowsTheRefereesTableAfterEveryEventFromEveryViewpoint) {
    const std::array<std::string, 4> tables[] = {{"random", "random", "random", "random"},
                                                 {"siskin", "random", "siskin", "random"},
                                                 {"suo", "siskin", "suo", "random"}};
    const arena::SeatKinds kinds = arena::standard_seat_kinds();
    Viewer viewer;
    for (int index = 0; index < support::rounds(4) && !HasFailure(); ++index) {
        SCOPED_TRACE(index);
        const std::filesystem::path folder = std::to_string(index);
        std::filesystem::create_directory(folder);
        std::vector<Moment> moments;
        arena::Options options;
        options.seats = tables[index % std::size(tables)];
        // Indices 4, 9, 14 and so on play the longer game.
        options.game_type = index % 5 == 4 ? mahjong::EAST_AND_SOUTH_ROUNDS : mahjong::EAST_ROUND;
        options.logs = folder;
        options.prepare = [&](mahjong::Game& game, int) { record(game, moments); };
        arena::play_game(options, kinds, index);

        // Each game has a folder to itself, so the first entry found is its log.
        viewer.open(std::filesystem::directory_iterator(folder)->path());
        viewer.tap();
        for (int turns = index % 4; turns > 0; --turns) viewer.screen.tap("VIEW");
        // The tap above has already taken the first event, so the comparison starts with the
        // second. Index 3 is watched after three turns of the view, index 4 after none.
        ASSERT_NO_FATAL_FAILURE(expectReplayOf({moments.begin() + 1, moments.end()}, viewer));
        expectWayBackToTheMenu(viewer);
    }
}

TEST(WholeLog, MarksASeatThatWasReplaced) {
    ScriptedGame scripted({{}}, {});
    mahjong::Game& game = *scripted.game;
    std::vector<Moment> moments;
    record(game, moments);
    game.zlog = std::make_shared<mahjong::GameLogWriter>("game.mjson");
    game.zon_responsesf(mahjong::Game::zwrite_action);
    // As for a lost network seat: in the middle of another event, whose line follows the news.
    game.on_actionf([&](const Action&) {
        // Fires once, during the event after the ninth moment. The replacement becomes the tenth,
        // with the ninth's table, as a change of player moves no tile. The count is then past
        // nine, so later calls return here.
        if (moments.size() != 9) return;
        game.replace_player(3, std::make_shared<mahjong::LocalTsumogiri>());
        moments.push_back({events::of("replacement", 3).build(), moments.back().table});
        game.zon_responses(moments.back().event, game.zlog);
    });
    scripted.game->play();
    // The game lets go of the writer before the viewer reads the same file.
    game.zlog.reset();

    Viewer viewer;
    viewer.open("game.mjson");
    ASSERT_NO_FATAL_FAILURE(expectReplayOf(moments, viewer));
    const auto isRed = [](const engine::Label& label) { return label.color() == engine::kRed; };
    const auto red = viewer.screen.findLast<engine::Label>(isRed);
    ASSERT_TRUE(red);
    // The colour alone would not tell which seat is marked, so the plate that holds the label is
    // compared too.
    EXPECT_EQ(red->parent(), &viewer.scene().view().plate(table::Side::Bottom));
    expectWayBackToTheMenu(viewer);
}

}  // namespace
