// The replay as a player sees it, from each of the four seats.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "arena/arena.h"
#include "support/environment.h"
#include "table/replay/viewer.h"

namespace {

using namespace support;
using engine::Rect;
using mahjong::Action;

// Whole games of computer players that call, declare riichi and win.
Lines busyGame(int index) {
    Lines lines;
    arena::Options options;
    options.seats = {"siskin", "siskin", "siskin", "siskin"};
    options.game_type = mahjong::EAST_ROUND;
    // The hook gets the game before it is played, so the lines hold its events from the start and
    // in order, ready to be written out as a log.
    options.prepare = [&](mahjong::Game& game, int) {
        game.on_actionf([&](const Action& event) { lines.push_back(event.to_json()); });
    };
    arena::play_game(options, arena::standard_seat_kinds(), index);
    return lines;
}

// A measure for comparing steps, not a true count: a meld counts as four tiles whatever it holds,
// so a seat with ten discards and two melds adds 18.
std::size_t crowding(const table::TableState& state) {
    std::size_t tiles = 0;
    for (const auto& seat : state.seats) tiles += seat.kawa.size() + 4 * seat.furos.size();
    return tiles;
}

// Pictures touch where their edges are soft.
bool overlap(Rect a, Rect b) {
    // Boxes may share up to one unit on an axis. Spans of 0 to 10 and 9 to 19 pass, since 9 + 1 is
    // not below 10, while 0 to 10 and 8 to 18 overlap.
    constexpr float kSoftEdge = 1;
    return a.left() + kSoftEdge < b.right() && b.left() + kSoftEdge < a.right() &&
           a.bottom() + kSoftEdge < b.top() && b.bottom() + kSoftEdge < a.top();
}

// What covers what. The tiles of one row may lie on each other, and are taken as one. The dora
// row lies on the centre panel, and the plates' pictures leave room for the discards.
std::vector<std::string> coverings(const Viewer& viewer) {
    const TableView& view = viewer.scene().view();
    std::vector<std::pair<std::string, Rect>> things;
    for (const char* button : {"VIEW", "AUTO"}) {
        // The label's parent is measured, so that the whole button counts and not just its text.
        things.emplace_back(button, viewer.screen.findLabel(button)->parent()->screenBox());
    }
    const auto addRow = [&](const TileRow& row, const std::string& name) {
        for (const auto& tile : row.sprites()) {
            // The last space must part the row from the tile, because the comparison below cuts
            // the name there to learn the row.
            things.emplace_back(fmt::format("{} {}", name, tile->toString()), tile->screenBox());
        }
    };
    for (int seat = 0; seat < table::kSeats; ++seat) {
        addRow(view.tehai(seat), fmt::format("hand {}", seat));
        addRow(view.kawa(seat), fmt::format("discard {}", seat));
        addRow(view.furos(seat), fmt::format("meld {}", seat));
    }
    std::vector<std::string> found;
    for (auto a = things.begin(); a != things.end(); ++a) {
        for (auto b = a + 1; b != things.end(); ++b) {
            // A button's name has no space, so rfind finds nothing and substr keeps it whole. VIEW
            // and AUTO thus count as two rows and are compared with each other.
            const bool sameRow =
                a->first.substr(0, a->first.rfind(' ')) == b->first.substr(0, b->first.rfind(' '));
            if (!sameRow && overlap(a->second, b->second)) {
                found.push_back(a->first + " and " + b->first);
            }
        }
    }
    return found;
}

void lookFromEverySeat(Viewer& viewer, const std::string& name) {
    for (int side = 0; side < table::kSeats; ++side) {
        if (const auto folder = screenshotFolder()) {
            viewer.screen.screenshot(*folder / fmt::format("replay-{}-{}.png", name, side));
        }
        viewer.screen.tap("VIEW");
    }
}

// With and without a banner advertisement, for which the table shrinks.
TEST(ReplayScreens, NothingOnTheTableCoversAnythingElseFromAnySeat) {
    std::size_t longestKawa = 0;
    for (int game = 0; game < support::rounds(2); ++game) {
        // Even games run without the banner and odd ones with it, so it takes two games to see
        // both layouts.
        Viewer viewer({.admob_type = game % 2});
        const std::filesystem::path log = writeLog(busyGame(game + 2));
        viewer.open(log);
        std::size_t steps = 0, fullestStep = 0, most = 0;
        // isGone() has to be asked first, as state() reaches through the scene, which may have
        // expired.
        while (!viewer.isGone() && viewer.state().stage != table::Stage::GameOver) {
            viewer.play(1);
            ++steps;
            for (int side = 0; side < table::kSeats; ++side) {
                if (viewer.state().stage != table::Stage::Playing) break;
                ASSERT_THAT(coverings(viewer), testing::IsEmpty()) << game << ' ' << side;
                viewer.screen.tap("VIEW");
            }
            // Only a strictly greater value counts, so the earliest of equally crowded steps is
            // kept.
            if (crowding(viewer.state()) > most) {
                most = crowding(viewer.state());
                fullestStep = steps;
            }
            for (const auto& seat : viewer.state().seats) {
                longestKawa = std::max(longestKawa, seat.kawa.size());
            }
        }
        if (screenshotFolder() && game < 2) {
            // The same log is replayed from its beginning, and as many steps lead to the same
            // table again.
            viewer.open(log);
            viewer.play(fullestStep);
            lookFromEverySeat(viewer, fmt::format("crowded-{}", game));
        }
    }
    // Guards the test itself: with 18 discards or fewer at every seat, the tightest layout would
    // never have been looked at.
    EXPECT_GT(longestKawa, 18u) << "a fourth row of discards comes closest";
}

}  // namespace
