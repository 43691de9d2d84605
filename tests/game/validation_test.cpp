/*
 * Feeds the referee one bad answer per game and checks that play stops with the expected error.
 * The cases share a wall on which seat 0 can declare riichi and seats 1 and 2 can call its
 * discard, so the different kinds of answer are reachable within a few turns. A wish is either a
 * short word that the scripted seat turns into an answer or raw JSON for answers it would not form
 * itself. Words before the last one lead the game to the moment where the fault is made.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/scripted_seat.h"

namespace {

using namespace mahjong;
using namespace support;

// JSON with single quotes, for legibility.
std::string json(std::string text) {
    std::ranges::replace(text, '\'', '"');
    return text;
}

// Covers the order of the checks as well as their texts: a discard without a tile is told about
// pai, and only one with a tile about tsumogiri. The error text holding {0} and %s must come out
// unchanged, so it may not be treated as a format string.
TEST(Validation, AnIllegalAnswerEndsTheGameWithItsText) {
    // Seat 0 is ready and draws 4m, on which seat 1 could chi and seat 2 pon.
    const WallScript wall{
        {"123p 456p 789p 11s 23s", "12356m 19p 9s ESW PF", "44m 19p 9s ESW PF 77s C"},
        "4m N N N 9m"};
    // One text serves several faults: a tile not held, such as C or the red 4m, a swap after a
    // chi, and a riichi discard that breaks the ready hand, such as 1p. For the swap, seat 1 takes
    // 4m with 3m and 2m and then offers 1m, the other end of the run.
    const char* const bad_discard =
        "Cannot dahai this pai. The pai is not in the tehais, it's kuikae, or it causes noten "
        "reach.";
    const struct {
        int seat;
        const char* wishes;
        std::string text;
    } cases[] = {
        {0, "{'type':'dahai','actor':1,'pai':'4m','tsumogiri':true}", "Invalid actor."},
        {0, "{}", "Invalid actor."},
        {0, "{'type':'error','actor':0,'message':'{0}%s'}", "{0}%s"},
        {0, "{'type':'none'}",
         json("Unexpected response type none for {'type':'tsumo','actor':0,'pai':'4m'}")},
        {0, "reach {'type':'reach','actor':0}",
         json("Unexpected response type reach for {'type':'reach','actor':0}")},
        {1, "{'type':'dahai','actor':1}",
         json("Unexpected response type dahai for "
              "{'type':'dahai','actor':0,'pai':'4m','tsumogiri':true}")},
        {0, "{'type':'dahai','actor':0}", "pai missing."},
        {0, "{'type':'dahai','actor':0,'pai':'4m'}", "tsumogiri missing."},
        {0, "C", bad_discard},
        {0, "?", bad_discard},
        {0, "4mr", bad_discard},
        {0, "reach 1p", bad_discard},
        {0, "reach 4m 9m", "tsumogiri must be true after reach."},
        {0, "{'type':'dahai','actor':0,'pai':'1p','tsumogiri':true}",
         "tsumogiri is true but the pai is not tsumo pai: 1p != 4m"},
        {2, "pon {'type':'dahai','actor':2,'pai':'C','tsumogiri':true}",
         "tsumogiri must be false on dahai after furo."},
        {1, "{'type':'chi','actor':1,'target':0,'pai':'4m','consumed':['3m','2m']} 1m",
         bad_discard},
        {1, "{'type':'chi','actor':1,'pai':'4m'}", "target missing."},
        {1, "{'type':'chi','actor':1,'target':0,'pai':'4m'}", "consumed missing."},
        {1, "{'type':'chi','actor':1,'target':2,'pai':'4m','consumed':['2m','3m']}",
         "target must be 0."},
        {1, "{'type':'chi','actor':1,'target':0,'pai':'4m','consumed':['1m','2m']}",
         "The furo is not allowed."},
        {1, "{'type':'chi','actor':1,'target':0,'pai':'1m','consumed':['2m','3m']}",
         "The furo is not allowed."},
        {2, "{'type':'daiminkan','actor':2,'target':0,'pai':'4m','consumed':['4m','4m']}",
         "The furo is not allowed."},
        {0, "{'type':'ankan','actor':0,'consumed':[]}", "The furo is not allowed."},
        {0, "{'type':'ankan','actor':0}", "consumed missing."},
        {0, "{'type':'kakan','actor':0,'consumed':[]}", "pai missing."},
        {0, "1p {'type':'reach','actor':0}", "Cannot reach."},
        {0, "{'type':'hora','actor':0,'pai':'4m'}", "target missing."},
        {0, "{'type':'hora','actor':0,'target':1,'pai':'4m'}", "target must be 0."},
        {0, "{'type':'hora','actor':0,'target':0,'pai':'4s'}", "pai is not tsumo pai: 4s != 4m"},
        {2, "{'type':'hora','actor':2,'target':0,'pai':'0m'}",
         "pai is not previous dahai: 0m != 4m"},
        {2, "{'type':'hora','actor':2,'target':0,'pai':'4m'}", "Cannot hora."},
        {0, "{'type':'ryukyoku','actor':0}", "reason missing."},
        {0, "{'type':'ryukyoku','actor':0,'reason':'fanpai'}", "reason must be kyushukyuhai."},
        {0, "{'type':'ryukyoku','actor':0,'reason':'kyushukyuhai'}", "Cannot ryukyoku."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wishes);
        Wishes wishes;
        // The other seats get no wishes, so the only fault in the game is the one under test.
        wishes[c.seat] = json(c.wishes);
        ScriptedGame table({wall}, wishes);
        // The exception text must match in full, including the name of the checking function added
        // at its end.
        EXPECT_THAT([&] { table.game->play(); }, testing::ThrowsMessage<std::runtime_error>(
                                                     c.text + " In Game::validate_responses"));
        // The event was logged before its answers were checked, and nothing follows it.
        EXPECT_EQ(table.events.back(), table.game->current_action);
    }
}

// An answer without a type, or an error without a message, has nothing to build a text from.
// Reading the empty optional throws instead, and that exception is not a runtime_error, so code
// that catches only runtime_error would miss it.
TEST(Validation, AnAnswerWithoutTheFieldThatNamesItsFaultStillEndsTheGame) {
    for (const char* answer : {"{'actor':0}", "{'type':'error','actor':0}"}) {
        ScriptedGame table({WallScript{}}, {json(answer)});
        EXPECT_THROW(table.game->play(), std::bad_optional_access) << answer;
    }
}

}  // namespace
