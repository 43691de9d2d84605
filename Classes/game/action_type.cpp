/*
 * Turns the text of a message's type into an enum value by its position in a table, so the table
 * and the enumeration must keep the same order.
 */
#include "game/action_type.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace mahjong {
namespace {

// In the order of the enumeration, which has the commonest first.
constexpr std::array<std::string_view, static_cast<std::size_t>(ActionType::Other)> NAMES = {
    "tsumo",     "dahai",      "none",           "chi",   "pon",   "daiminkan", "ankan",
    "kakan",     "reach",      "reach_accepted", "dora",  "hora",  "ryukyoku",  "start_kyoku",
    "end_kyoku", "start_game", "end_game",       "hello", "error", "log"};

}  // namespace

ActionType type_of(const Action& action) {
    if (!action.type) return ActionType::Other;
    // Text that is not listed makes find return the end, whose offset is the table's size and so
    // equals Other. "pon" sits at offset 4, which is Pon.
    return static_cast<ActionType>(std::ranges::find(NAMES, *action.type) - NAMES.begin());
}

Action none_action() {
    Action none;
    none.type = "none";
    return none;
}

}  // namespace mahjong
