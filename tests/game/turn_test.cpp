/*
 * Plays scripted games to their end and checks the order of events, the views given to the seats
 * and the replacement of a seat in mid-turn. A wall script fixes hands and draws, and the wishes
 * tell the seats what to answer when they can. The table records the events played and the seats
 * keep the views they were sent, and story() shortens the events to words of type and actor. Most
 * expectations cover only the beginning or the end of a story, since the rest of the hand does not
 * matter to them.
 */
#include <gmock/gmock.h>

#include "hands.h"
#include "support/scripted_seat.h"

namespace {

using namespace mahjong;
using namespace support;
using testing::ElementsAre;
using testing::StartsWith;

// A call replaces the caller's draw, so no tsumo stands between chi1 and dahai1. The riichi stick
// is accepted only once the discard has escaped a win, yet before another seat's pon. A closed kan
// turns its indicator before the replacement draw; an open or added kan turns it after that draw,
// or after the next kan is declared if one follows at once.
TEST(Turn, EventsFollowInOrder) {
    const struct {
        const char* name;
        WallScript wall;
        Wishes wishes;
        const char* story;
    } cases[] = {
        {"plain turns", {}, {}, "tsumo0 dahai0 tsumo1 dahai1 tsumo2 dahai2 tsumo3 dahai3 tsumo0"},
        {"chi", {{"", "23m"}, "4m"}, {"", "chi"}, "tsumo0 dahai0 chi1 dahai1 tsumo2"},
        {"pon goes before chi and skips seats",
         {{"", "23m", "", "44m"}, "4m"},
         {"", "chi", "", "pon"},
         "tsumo0 dahai0 pon3 dahai3 tsumo0"},
        {"a win goes before pon",
         {{"", "44s", STRAIGHT_M}, "4s"},
         {"", "pon", "hora"},
         "tsumo0 dahai0 hora2 end_kyoku"},
        {"riichi", {{STRAIGHT_M}, "E"}, {"reach"}, "tsumo0 reach0 dahai0 reach_accepted0 tsumo1"},
        {"riichi discard called",
         {{STRAIGHT_M, "", "EE"}, "E"},
         {"reach", "", "pon"},
         "tsumo0 reach0 dahai0 reach_accepted0 pon2 dahai2 tsumo3"},
        {"riichi discard won on",
         {{"123456789m 11p 78s", STRAIGHT_P}, "4s"},
         {"reach", "hora"},
         "tsumo0 reach0 dahai0 hora1 end_kyoku"},
        {"closed kan", {{"EEEE"}}, {"ankan"}, "tsumo0 ankan0 dora tsumo0 dahai0 tsumo1"},
        {"open kan",
         {{"", "", "EEE"}, "E"},
         {"", "", "daiminkan"},
         "tsumo0 dahai0 daiminkan2 tsumo2 dora dahai2 tsumo3"},
        {"added kan",
         {{"", "", "", "EEE 1m"}, "E"},
         {"", "", "", "pon 1m kakan"},
         "tsumo0 dahai0 pon3 dahai3 tsumo0 dahai0 tsumo1 dahai1 tsumo2 dahai2 tsumo3 kakan3 tsumo3 "
         "dora dahai3 tsumo0"},
        {"open kan, then closed kan",
         {{"", "EEE SSSS"}, "E"},
         {"", "daiminkan ankan"},
         "tsumo0 dahai0 daiminkan1 tsumo1 ankan1 dora dora tsumo1 dahai1"},
        {"open kan, then added kan",
         {{"", "EEE SSS 1m"}, "E S"},
         {"", "pon 1m daiminkan kakan"},
         "tsumo0 dahai0 pon1 dahai1 tsumo2 dahai2 daiminkan1 tsumo1 kakan1 dora tsumo1 dora "
         "dahai1"},
        {"win on an open kan's replacement",
         {{"", "EEE 123m 456p 789s C"}, "E C"},
         {"", "daiminkan hora"},
         "tsumo0 dahai0 daiminkan1 tsumo1 hora1 end_kyoku"},
        {"four kans by one seat",
         {{"1111222233334m"}, "444m E S"},
         {"ankan ankan ankan ankan"},
         "tsumo0 ankan0 dora tsumo0 ankan0 dora tsumo0 ankan0 dora tsumo0 ankan0 dora tsumo0 "
         "dahai0 tsumo1"},
        {"four equal dragons",
         {{}, "PPPP"},
         {},
         "tsumo0 dahai0 tsumo1 dahai1 tsumo2 dahai2 tsumo3 dahai3 tsumo0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table is needed for each case, as a wall and its wishes are used up by playing.
        ScriptedGame table({c.wall}, c.wishes);
        table.game->play();
        EXPECT_THAT(table.story(), StartsWith(c.story));
    }
}

TEST(Turn, NoFifthKanWhileTheFourthIndicatorIsLate) {
    // Seat 0 makes three closed kans, drawing E, S, W and then 9p, which it discards. Seat 1 calls
    // that 9p for the fourth kan and still holds 1111s, but only four indicators are showing at
    // that moment. The limit must therefore count kans, not indicators; otherwise the wished ankan
    // would go through.
    ScriptedGame table({{{"111122223333m", "999p 1111s"}, "E S W 9p"}},
                       {"ankan ankan ankan", "daiminkan ankan"});
    table.game->play();
    EXPECT_THAT(table.story(),
                testing::EndsWith("daiminkan1 tsumo1 dora dahai1 ryukyoku end_kyoku end_game "));
    EXPECT_EQ(table.game->dora_markers.size(), 5u);
}

// The referee has to build its event from the fields that belong to the type instead of passing
// the answer on. The discard loses its target, the pon its tsumogiri, and both lose the extra
// scores, indicators and log.
TEST(Turn, AnAnswerCannotSmuggleFieldsIntoItsEvent) {
    const std::string extra = R"("scores":[99000,1000,0,0],"uradora_markers":[],"log":"x"})";
    ScriptedGame table(
        {{{"", "EEE"}, "E"}},
        {R"({"type":"dahai","actor":0,"target":1,"pai":"E","tsumogiri":true,)" + extra,
         R"({"type":"pon","actor":1,"target":0,"pai":"E","consumed":["E","E"],"tsumogiri":true,)" +
             extra});
    table.game->play();
    // Events 0 to 2 are start_game, start_kyoku and the draw, so the discard is number 3 and the
    // pon number 4.
    EXPECT_EQ(table.events[3].to_json(),
              R"({"type":"dahai","actor":0,"pai":"E","tsumogiri":true})");
    EXPECT_EQ(table.events[4].to_json(),
              R"({"type":"pon","actor":1,"target":0,"pai":"E","consumed":["E","E"]})");
    EXPECT_THAT(*table.events.back().scores, ElementsAre(25000, 25000, 25000, 25000));
}

TEST(Views, TellTheSeatItsNumberAndWhatItMayNotDiscard) {
    ScriptedGame table({{{"123456789m 11p 2s E", "", "", "EEE"}, "3s"}},
                       {"reach E", "", "", "pon"});
    table.game->play();
    // Returns the first view of that type the seat received. The type must occur among them,
    // because the search result is dereferenced unchecked.
    const auto view = [&](int seat, const char* type) {
        return *std::ranges::find(table.seats[seat]->views, type, &Action::type);
    };
    EXPECT_EQ(view(2, "start_game").to_json(),
              R"({"type":"start_game","id":2,"names":["A","B","C","D"]})");
    // Only E leaves the hand ready after the draw of 3s, so all other tiles are barred, with the
    // pair of 1p named once.
    EXPECT_EQ(view(0, "reach").cannot_dahai, tiles("123456789m 1p 23s"));
    EXPECT_EQ(view(3, "pon").cannot_dahai, tiles("E"));
    EXPECT_FALSE(view(1, "reach").cannot_dahai);
    // No list at all differs from an empty one: seat 0 gets none for its own discard, while seat 2
    // is told that it has nothing to offer.
    EXPECT_FALSE(view(0, "dahai").possible_actions);
    EXPECT_EQ(view(2, "dahai").possible_actions, std::vector<Action>{});
}

TEST(Views, ShowEverythingInTrainingMode) {
    ScriptedGame table({WallScript{}}, {});
    table.game->training_mode = 1;
    table.game->play();
    // The views must equal the events themselves, so seat 1 sees all the dealt hands and seat 0's
    // drawn tile.
    EXPECT_EQ(table.seats[1]->views[1], table.events[1]);
    EXPECT_EQ(table.seats[1]->views[2], table.events[2]);
}

// Gives up its seat when it is asked for its riichi discard.
class LeavingSeat : public ScriptedSeat {
public:
    LeavingSeat() : ScriptedSeat("reach") { name = "leaver"; }

    // Declares riichi through the scripted wish, then swaps itself out when the discard is due and
    // lets the substitute answer the same view. The id is read from this object after the swap, so
    // whoever asked it must keep it alive until the call returns.
    Action respond_to_action(const Action& view) override {
        if (!owes_discard(view)) return ScriptedSeat::respond_to_action(view);
        const auto referee = game.lock();
        referee->replace_player(id, std::make_shared<LocalTsumogiri>("tsumogiri"));
        return referee->players[id]->respond_to_action(view);
    }
};

TEST(Turn, ASeatCanBeReplacedWhileItIsAsked) {
    Players players{std::make_shared<LeavingSeat>()};
    while (players.size() < SEAT_COUNT) players.push_back(std::make_shared<LocalTsumogiri>());
    const auto game =
        ActiveGame::create(std::move(players), scripted_dealing({{{"123456789m 11p 2s E"}, "3s"}}));
    game->game_type = ONE_HAND;
    game->play();

    const Player& substitute = *game->players[0];
    // The drawn tile was 3s, but throwing it would break the ready hand, so the substitute has to
    // discard E to complete the riichi.
    EXPECT_EQ(substitute.sutehais.front(), Pai("E"));
    // The stick costs 1000, being the only ready hand at the draw brings 3000, and the stick left
    // on the table comes back to the leader at the end, which makes 28000.
    EXPECT_EQ(substitute.final_score, 25000 - 1000 + 3000 + 1000);
    EXPECT_EQ(substitute.rank(), 1);
    // The place is still found under the name of the seat that left, although the substitute was
    // made with another name.
    EXPECT_EQ(game->rank("leaver"), 1);
}

}  // namespace
