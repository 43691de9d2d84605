/*
 * Puts one seat into a hand-made position, plays an event to it and compares the answers it offers
 * with a written list. Position builds the public table state and the seat directly, without a
 * running game, and a Change function then alters the condition under test. The event goes to the
 * table first and to the seat second, and the offers are worked out from both. The later tests
 * drive Seat or PublicState on their own, for forbidden discards, hidden hands, tile deletion and
 * indicators.
 */
#include <gmock/gmock.h>

#include "game/seat.h"
#include "hands.h"
#include "support/scripted_wall.h"

namespace {

using namespace mahjong;
using support::tiles;

// Seat 1 in the middle of a hand that seat 0 deals.
struct Position {
    explicit Position(const char* hand) {
        table.apply(Action::Builder()
                        .type("start_kyoku")
                        .bakaze(Pais::Ton)
                        .kyoku(1)
                        .honba(0)
                        .oya(0)
                        .dora_marker(Pais::Ton)
                        .build());
        // Overrides what start_kyoku has set, so that neither the first turn nor a nearly empty
        // wall affects a case unless its Change asks for it.
        table.pipai = 40;
        table.first_turn = false;
        seat.id = 1;
        seat.tehais = tiles(hand);
    }

    void send(const char* type, int actor, const char* tile) {
        const Action event =
            Action::Builder().type(type).actor(actor).pai(tiles(tile).at(0)).build();
        // The table has to know the event before the seat does, because the seat's update is given
        // the table as it stands after the event.
        table.apply(event);
        seat.update_state(table, event, HandVisibility::Shown);
    }

    // Joins the offers in the order the seat lists them, so the expected text checks the order
    // too. Offers without consumed tiles, such as hora or reach, show as the bare type.
    std::string offers() const {
        std::string text;
        for (const Action& offer : seat.possible_actions(table)) {
            text += (text.empty() ? "" : ", ") + *offer.type;
            for (const Pai& pai : offer.consumed.value_or(std::vector<Pai>{}))
                text += " " + pai.toString();
        }
        return text;
    }

    PublicState table;
    Seat seat;
};

using Change = void (*)(Position&);

void in_riichi(Position& p) {
    p.seat.reach_state = ReachState::Accepted;
}
void after_four_kans(Position& p) {
    p.table.kan_count = 4;
}
// One of the 70 draws is gone, the dealer's, so the draw sent next is seat 1's first.
void on_first_turn(Position& p) {
    p.table.first_turn = true;
    p.table.pipai = 69;
}
// The number is a template argument because Change is a plain function pointer and cannot carry a
// value. It is the count before the event is sent: riichi is still offered with 5 and no longer
// with 4.
template <int Draws>
void with_draws_left(Position& p) {
    p.table.pipai = Draws;
}
template <int Points>
void with_score(Position& p) {
    p.seat.score = Points;
}
void with_pon_of_fives(Position& p) {
    p.seat.furos = {Furo("pon", Pai("5m"), 2, tiles("55m"))};
}
void with_closed_kan(Position& p) {
    p.seat.furos = {Furo("ankan", tiles("NNNN"))};
}
// The hand in these cases waits on 2s and 5s. A red 5s among its own discards bars a win on
// another's 2s as well, but not a win on its own draw.
void red_five_discarded(Position& p) {
    p.seat.sutehais = tiles("0s");
}

// Neighbouring cases mostly differ in one condition, so that a failure points to a rule. For nine
// kinds of terminals and honours, 12589m 159p 19s ESS holds eight; drawing W makes nine and offers
// ryukyoku, drawing E leaves eight. With 2344m, a chi of 1m would leave 44m, and 4m is forbidden
// as the other end of the run.
TEST(SeatRules, ListEveryLegalAnswerInOrder) {
    const char* const fives = "3455067m 129p ESW";
    const struct {
        const char* hand;
        const char* type;
        int actor;
        const char* tile;
        const char* offers;
        // Cases without a change get a function that does nothing, so the loop can call it without
        // a null check.
        Change change = [](Position&) {};
    } cases[] = {
        {fives, "dahai", 0, "5m",
         "daiminkan 5m 5m 5mr, pon 5m 5m, pon 5m 5mr, chi 6m 7m, chi 4m 6m, chi 3m 4m"},
        {fives, "dahai", 2, "5m", "daiminkan 5m 5m 5mr, pon 5m 5m, pon 5m 5mr"},
        {fives, "dahai", 2, "5m", "pon 5m 5m, pon 5m 5mr", after_four_kans},
        {fives, "dahai", 0, "5m", "", with_draws_left<0>},
        {fives, "dahai", 0, "5m", "", in_riichi},
        {fives, "kakan", 0, "2m", ""},
        {fives, "dahai", 0, "3m", "chi 4m 5m, chi 4m 5mr"},
        {fives, "dahai", 0, "9m", ""},  // no run with 1p and 2p
        {fives, "dahai", 0, "N", ""},
        {"2344m", "dahai", 0, "1m", ""},  // the chi would leave only swap discards
        {NO_YAKU, "dahai", 2, "4s", ""},
        {NO_YAKU, "dahai", 2, "4s", "hora", in_riichi},
        {NO_YAKU, "kakan", 2, "4s", "hora"},
        {"123456789m 11p 34s", "dahai", 2, "2s", "hora"},
        {"123456789m 11p 34s", "dahai", 2, "2s", "", red_five_discarded},
        {"123456789m 11p 34s", "tsumo", 1, "2s", "hora, reach", red_five_discarded},
        {STRAIGHT_M, "tsumo", 1, "E", "reach", with_score<1000>},
        {STRAIGHT_M, "tsumo", 1, "E", "", with_score<900>},
        {STRAIGHT_M, "tsumo", 1, "E", "reach", with_draws_left<5>},
        {STRAIGHT_M, "tsumo", 1, "E", "", with_draws_left<4>},
        {STRAIGHT_M, "tsumo", 1, "E", "", in_riichi},
        {STRAIGHT_M, "tsumo", 2, "E", ""},
        {"123789m 11p 23s", "tsumo", 1, "E", "reach", with_closed_kan},
        {"123789m 11p 23s", "tsumo", 1, "E", "", with_pon_of_fives},
        {"1111m 369p 258s", "tsumo", 1, "0m", "ankan 1m 1m 1m 1m, kakan 5m 5m 5m",
         with_pon_of_fives},
        {"1111m 369p 258s EWC", "tsumo", 1, "P", "", with_draws_left<1>},
        {"1111m 369p 258s EWC", "tsumo", 1, "P", "", after_four_kans},
        {"111m 456789p 2399s", "tsumo", 1, "1m", "ankan 1m 1m 1m 1m", in_riichi},
        {"1113m 456789p 789s", "tsumo", 1, "1m", "", in_riichi},  // would lose the wait on 2m
        {"12589m 159p 19s ESS", "tsumo", 1, "W", "ryukyoku", on_first_turn},
        {"12589m 159p 19s ESS", "tsumo", 1, "E", "", on_first_turn},
        {"12589m 159p 19s ESS", "tsumo", 1, "W", ""},
    };
    for (const auto& c : cases) {
        Position position(c.hand);
        // The change comes before the event, so the seat judges the event under the altered
        // condition.
        c.change(position);
        position.send(c.type, c.actor, c.tile);
        EXPECT_EQ(position.offers(), c.offers) << c.hand << ", " << c.type << " " << c.tile;
    }
}

// Works from the consumed tiles alone; the call does not even name the tile taken. 3m and 4m could
// have completed a run with 2m or 5m, so both are barred, the red five included, while 3m and 5m
// bar only 4m. An open kan bars nothing.
TEST(SeatRules, ACallForbidsTheTilesItCouldHaveBeenMadeWith) {
    const struct {
        const char* type;
        const char* consumed;
        const char* forbidden;
    } cases[] = {
        {"chi", "43m", "250m"}, {"chi", "35m", "4m"},  {"chi", "12m", "3m"},
        {"chi", "89m", "7m"},   {"pon", "55m", "50m"}, {"daiminkan", "555m", ""},
    };
    const Position position("2345067m 125p");
    for (const auto& c : cases) {
        const Action call =
            Action::Builder().type(c.type).actor(1).consumed(tiles(c.consumed)).build();
        EXPECT_EQ(position.seat.kuikae_dahais(call, position.seat.tehais), tiles(c.forbidden))
            << c.consumed;
    }
}

// The hand is four hidden tiles: the pon takes two, the discard one, the draw adds one and the
// added kan takes one, leaving one. The meld still shows its real tiles because they come from the
// events. The called E leaves the pond but stays in sutehais.
TEST(Seat, AHiddenHandKeepsItsSizeAndItsMelds) {
    const PublicState table;
    Seat seat;
    for (const char* event :
         {R"({"type":"start_game","id":0,"names":["a","b","c","d"]})",
          R"({"type":"start_kyoku","tehais":[["5m","5m","E","S"]]})",
          R"({"type":"pon","actor":0,"target":2,"pai":"5m","consumed":["5m","5m"]})",
          R"({"type":"dahai","actor":0,"pai":"E"})",
          R"({"type":"pon","actor":3,"target":0,"pai":"E","consumed":["E","E"]})",
          R"({"type":"tsumo","actor":0,"pai":"?"})", R"({"type":"kakan","actor":0,"pai":"5mr"})"}) {
        seat.update_state(table, Action::from_json(event), HandVisibility::Hidden);
    }
    EXPECT_EQ(seat.tehais, tiles("?"));
    EXPECT_THAT(seat.furos, testing::ElementsAre(Furo("kakan", Pai("5m"), 2, tiles("550m"))));
    EXPECT_EQ(seat.ho, tiles(""));
    EXPECT_EQ(seat.sutehais, tiles("E"));
}

// A red five and a plain five are different tiles here, so holding 5m does not satisfy a request
// for 5mr.
TEST(Seat, RefusesToDeleteATileItDoesNotHold) {
    Position position("5m E");
    EXPECT_THAT([&] { position.seat.delete_tehai(Pai("5mr")); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("trying to delete 5mr which is not in tehais: 5m E ")));
}

// Covers the places where the order wraps: 9m leads to 1m, N to E and C to P. A red five counts as
// a five and points to 6m.
TEST(PublicState, EachIndicatorPointsToTheNextTileOfItsFamily) {
    PublicState table;
    table.dora_markers = tiles("09m W N P C");
    EXPECT_EQ(table.doras(), tiles("61m N E F P"));
}

}  // namespace
