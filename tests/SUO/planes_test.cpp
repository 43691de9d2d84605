/*
 * Checks the input planes that a mirror of the game builds for its networks, by playing written
 * messages and comparing the outcome with planes spelled out as tiles. A ScriptedTable takes the
 * messages, input_of() flattens its planes, and marks() turns the flat numbers into a map from
 * plane index to text. An unexpected mark therefore fails a comparison just as an absent one does.
 * The tests cover a new deal, the numbering of the seats, the history steps and the planes
 * foreseen for a call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SUO/scripted_table.h"

namespace mahjong::test {
namespace {

using Marks = std::map<int, std::string>;

// A plane as one tile for each marked cell, or "all". A cell out of place shows as "!".
std::string plane(const InputVector& input, int index) {
    // A plane is 136 cells, four for each of 34 kinds, filled from the first copy on. For kind 4,
    // cells 16 and 17 give its name twice, while 17 alone gives "!". A red five reads as a plain
    // one, since the text comes from the kind.
    const auto cells = std::span(input).subspan(index * 34 * 4, 34 * 4);
    if (std::ranges::count(cells, 1) == 34 * 4) return "all";
    std::string text;
    for (int i = 0; i < 34 * 4; ++i) {
        if (cells[i] == 0) continue;
        // i % 4 is tested first, so cell 0 does not look at a cell before it.
        const bool in_place = cells[i] == 1 && (i % 4 == 0 || cells[i - 1] == 1);
        text += (text.empty() ? "" : " ") + (in_place ? Pai::from_id(i / 4).toString() : "!");
    }
    return text;
}

// The planes from `first` to `last` that are not empty.
Marks marks(const InputVector& input, int first = 0, int last = 138) {
    Marks found;
    // `last` is included: the defaults cover 139 planes.
    for (int index = first; index <= last; ++index) {
        if (std::string text = plane(input, index); !text.empty()) found[index] = text;
    }
    return found;
}

InputVector input_of(const ScriptedTable& table) {
    return table.game.planes().plains2flat();
}

const std::string HAND = "1m 1m 1m 3m 5m 5p 5pr 9p 2s 3s E E C";
const std::string HAND_KINDS = "1m 1m 1m 3m 5m 5p 5p 9p 2s 3s E E C";

TEST(Planes, ShowTheDealAndNothingOfEarlierHands) {
    ScriptedTable table({.hand = "2m 2m 5mr 7m 8m 9m 1p 2p 3p 1s 1s W W",
                         .me = 2,
                         .scores = {30000, 25000, 25000, 20000}});
    table.play({tsumo(0), reach(0), dahai(0, "9s")});
    table.accept_reach(0);
    table.play({call("pon", 1, 0, "9s", "9s 9s"), dahai(1, "P")});

    // start_kyoku() sends no scores, so plane 127 rests on those from the first hand. The red five
    // in the hand marks its whole kind in plane 124. Seat 2 sits (2 - 3 + 4) % 4 = 3 places after
    // the dealer, hence north in plane 138.
    table.play({start_kyoku(
        {.hand = HAND, .me = 2, .oya = 3, .bakaze = "S", .kyoku = 4, .dora_marker = "5sr"})});
    EXPECT_EQ(marks(input_of(table)), (Marks{{110, HAND_KINDS},
                                             {120, "5s"},
                                             {124, "5p 5p 5p 5p"},
                                             {127, "all"},  // level with seat 1, which sat first
                                             {132, "all"},
                                             {137, "S S S S"},
                                             {138, "N N N N"}}));
}

TEST(Planes, CountTheSeatsFromTheOwnOne) {
    ScriptedTable table({.hand = HAND, .me = 2, .oya = 3});
    table.turn_of(3, "7s");
    table.turn_of(0, "7s");
    table.play({call("pon", 3, 0, "7s", "7s 7s"), dahai(3, "5sr")});
    table.play({tsumo(0), reach(0), dahai(0, "F")});
    EXPECT_EQ(marks(input_of(table), 80, 109), Marks{}) << "not accepted yet";
    table.accept_reach(0);
    table.play({tsumo(1), Action::client_from_json(
                              R"({"type":"ankan","actor":1,"consumed":["8p","8p","8p","8p"]})")});
    table.play({Action::client_from_json(R"({"type":"dora","dora_marker":"N"})")});
    table.play({tsumo(1), dahai(1, "P"), tsumo(2, "9m"), dahai(2, "5pr")});
    table.accept_reach(2);

    const InputVector input = input_of(table);
    // Seats count from seat 2: seat 3 is 1, seat 0 is 2 and seat 1 is 3, so the kan of seat 1 lies
    // in 40 + 3. The riichi rows leave out the own seat, which puts seat 0 in 81 and gives seat 2
    // no mark. The 7s that was called has left the discards of seat 0.
    EXPECT_EQ(marks(input, 0, 109), (Marks{{0, "5p"},
                                           {1, "5s 7s"},
                                           {2, "F"},
                                           {3, "P"},
                                           {41, "7s 7s 7s"},
                                           {43, "8p 8p 8p 8p"},
                                           {81, "all"}}));
    // The dealer, seat 3, has drawn once, and plane 121 still shows the single marker from before
    // that draw.
    EXPECT_EQ(marks(input, 120, 124), (Marks{{120, "N N"}, {121, "N"}}));
}

TEST(Planes, StepBackAtEachDrawOfTheDealer) {
    const std::vector<std::string> discards{"1s", "2s", "3s", "4s", "5s", "6s",
                                            "7s", "8s", "9s", "W",  "P"};
    ScriptedTable table({.hand = HAND, .me = 0, .oya = 1});
    std::vector<InputVector> before_draws;
    for (std::size_t turn = 0; turn < discards.size(); ++turn) {
        // Taken before the dealer draws, so before_draws[k] holds the planes after k turns. The
        // extra events below change melds, riichi, own hand and dora markers at different turns,
        // which gives the histories something to tell apart.
        before_draws.push_back(input_of(table));
        table.turn_of(1, discards[turn]);
        if (turn == 4) table.play({call("pon", 2, 1, "5s", "5s 5s"), dahai(2, "9m")});
        if (turn == 6) table.accept_reach(1);
        if (turn == 8) table.play({tsumo(0, "6p"), dahai(0, "C")});
        if (turn == 9)
            table.play({Action::client_from_json(R"({"type":"dora","dora_marker":"1p"})")});
    }

    const struct {
        int first, rows, steps;
    } histories[] = {{0, 4, 10}, {40, 4, 10}, {80, 3, 10}, {110, 1, 10}, {120, 1, 4}};
    const InputVector now = input_of(table);
    for (const auto [first, rows, steps] : histories) {
        // Starts at `rows` because step 0 is the present, for which there is no snapshot.
        for (int i = rows; i < steps * rows; ++i) {
            // Step i / rows counts back from the newest snapshot. For i = 37 with 4 rows that is
            // step 9, row 1: before_draws[11 - 9], taken when seat 1 had discarded 1s and 2s, as
            // the last line of the test confirms.
            const InputVector& then = before_draws[before_draws.size() - i / rows];
            EXPECT_EQ(plane(now, first + i), plane(then, first + i % rows)) << first + i;
        }
    }
    EXPECT_EQ(plane(now, 37), "1s 2s");
}

TEST(Planes, OfACandidateAreThoseAfterTheCallButForTheRedFives) {
    for (const Action& candidate :
         {call("chi", 2, 1, "4m", "3m 5m"), call("pon", 2, 0, "5p", "5p 5pr")}) {
        ScriptedTable table({.hand = HAND, .me = 2, .oya = 3});
        // The same tile is discarded twice, so one copy stays in the discards after the call takes
        // the other.
        table.turn_of(*candidate.target, candidate.pai->toString());
        table.turn_of(*candidate.target, candidate.pai->toString());
        const InputVector before = input_of(table);
        const Marks foreseen = marks(table.game.planes().update_temp_plains(candidate, 2));
        // Foreseeing a call must leave the mirror's own planes as they were.
        EXPECT_EQ(input_of(table), before);

        table.play({candidate});
        Marks expected = marks(input_of(table));
        // The foreseen planes keep plane 124 from before the call. HAND holds a red five, so this
        // text is not empty; an empty one would add an entry that marks() leaves out.
        expected[124] = plane(before, 124);
        EXPECT_EQ(foreseen, expected);
    }
}

}  // namespace
}  // namespace mahjong::test
