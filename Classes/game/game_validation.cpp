// The referee trusts no seat: every answer is checked for who gave it, its type and its content.
#include <fmt/core.h>

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "base/trace.h"
#include "game/action_type.h"
#include "game/game.h"
#include "game/tile_lists.h"

namespace mahjong {
namespace {

// The format string is checked against the argument types at compile time. The arguments are taken
// by const reference because make_format_args needs values that outlive the call to vformat.
template <typename... Args>
[[noreturn]] void reject(fmt::format_string<const Args&...> format, const Args&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Takes a fixed text. Messages that contain values go through reject inside an if instead, so that
// they are only built on failure.
void validate(bool condition, const char* message) {
    if (!condition) throw std::runtime_error(message);
}

// The macro expands to one comparison for each field in MAHJONG_ACTION_FIELDS. A name that is not
// in that list gives false and is therefore reported as missing.
bool has_field(const Action& answer, std::string_view field) {
#define MAHJONG_TEST_FIELD(name, Type, kind, turn) \
    if (field == #name) return answer.name.has_value();
    MAHJONG_ACTION_FIELDS(MAHJONG_TEST_FIELD)
#undef MAHJONG_TEST_FIELD
    return false;
}

void validate_fields_exist(const Action& answer, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) {
        if (!has_field(answer, field)) reject("{0} missing.", field);
    }
}

// The target is the seat whose event is being answered. For a win on the seat's own draw that is
// the seat itself.
void validate_target(const Action& answer, const Action& event) {
    if (answer.target != event.actor) reject("target must be {0}.", event.actor.value());
}

// The order of the tests matters. A seat that has drawn or owes a discard is dealt with before
// None is accepted, so it cannot pass when the game needs a tile from it.
bool is_allowed(ActionType answer, const Seat& seat, const Action& event) {
    using enum ActionType;
    if (seat.is_own_draw(event)) {
        return answer == Dahai || answer == Reach || answer == Ankan || answer == Kakan ||
               answer == Hora || answer == Ryukyoku;
    }
    if (seat.owes_discard(event)) return answer == Dahai;
    if (answer == None) return true;
    if (!seat.is_offered_tile(event)) return false;
    // An added kan can only be answered with a win or a pass; calls that take a tile need a real
    // discard.
    return answer == Hora || (takes_discard(answer) && type_of(event) == Dahai);
}

void validate_response_type(const Action& answer, const Seat& seat, const Action& event) {
    const ActionType type = type_of(answer);
    // An error answer ends the check with the seat's own message, before the event is looked at.
    if (type == ActionType::Error) throw std::runtime_error(answer.message.value());

    const ActionType event_type = type_of(event);
    if (event_type == ActionType::Other || event_type == ActionType::None ||
        event_type == ActionType::Hello) {
        reject("Unknown action type: {0}", event.type.value());
    }
    if (!is_allowed(type, seat, event)) {
        reject("Unexpected response type {0} for {1}", answer.type.value(), event.to_json());
    }
}

void validate_dahai(const Action& answer, const Seat& seat, const PublicState& table) {
    validate_fields_exist(answer, {"pai", "tsumogiri"});
    // reach() is true only once the riichi is accepted, so the discard that goes with the
    // declaration may still come from anywhere in the hand.
    validate(*answer.tsumogiri || !seat.reach(), "tsumogiri must be true after reach.");
    validate(contains(seat.possible_dahais(table), *answer.pai),
             "Cannot dahai this pai. The pai is not in the tehais, it's kuikae, or it causes noten "
             "reach.");
    if (!*answer.tsumogiri) return;
    // After a chi or pon nothing was drawn, so the last tile of the hand is not a drawn one and
    // the comparison below would mean nothing.
    validate(!is_call(type_of(table.current_action)),
             "tsumogiri must be false on dahai after furo.");
    // A drawn tile is appended to the hand, which is sorted only on a discard, so the last tile
    // here is the drawn one.
    if (*answer.pai != seat.tehais.back()) {
        reject("tsumogiri is true but the pai is not tsumo pai: {0} != {1}", answer.pai->to_s(),
               seat.tehais.back().to_s());
    }
}

// The needed fields depend on where the tiles come from: a claimed discard has a target and a
// tile, an added kan only the tile, a closed kan neither.
void validate_furo(const Action& answer, const Seat& seat, const PublicState& table) {
    const ActionType type = type_of(answer);
    if (takes_discard(type)) {
        validate_fields_exist(answer, {"target", "pai", "consumed"});
        validate_target(answer, table.current_action);
    } else if (type == ActionType::Kakan) {
        validate_fields_exist(answer, {"pai", "consumed"});
    } else {
        validate_fields_exist(answer, {"consumed"});
    }

    // Both sides are sorted, so a seat may list the consumed tiles in any order.
    const std::vector<Pai> consumed = sorted(*answer.consumed);
    const auto matches = [&](const Action& call) {
        return call.type == answer.type && call.pai == answer.pai &&
               sorted(*call.consumed) == consumed;
    };
    // Legality is not worked out here: the answer must equal one of the calls the seat rules
    // generate. The target is not part of the comparison because it was checked above.
    validate(std::ranges::any_of(seat.possible_furo_actions(table), matches),
             "The furo is not allowed.");
}

void validate_hora(const Action& answer, const Seat& seat, const PublicState& table) {
    const Action& event = table.current_action;
    validate_fields_exist(answer, {"target", "pai"});
    validate_target(answer, event);
    // A win must name the very tile of the current event. Whether the target is the winner only
    // selects the wording: a drawn tile or somebody's discard.
    if (answer.pai != event.pai) {
        const std::string claimed = answer.pai->to_s();
        const std::string actual = event.pai.value().to_s();
        if (answer.target == answer.actor)
            reject("pai is not tsumo pai: {0} != {1}", claimed, actual);
        reject("pai is not previous dahai: {0} != {1}", claimed, actual);
    }
    validate(seat.can_hora(table), "Cannot hora.");
}

void validate_ryukyoku(const Action& answer, const Seat& seat, const PublicState& table) {
    validate_fields_exist(answer, {"reason"});
    validate(answer.reason == "kyushukyuhai", "reason must be kyushukyuhai.");
    validate(seat.can_ryukyoku(table), "Cannot ryukyoku.");
}

void validate_response_content(const Action& answer, const Seat& seat, const PublicState& table) {
    const ActionType type = type_of(answer);
    if (type == ActionType::Dahai) validate_dahai(answer, seat, table);
    if (is_call(type)) validate_furo(answer, seat, table);
    // The declaration is judged without a tile. The discard that follows is a separate answer and
    // goes through validate_dahai.
    if (type == ActionType::Reach) validate(seat.can_reach(table), "Cannot reach.");
    if (type == ActionType::Hora) validate_hora(answer, seat, table);
    if (type == ActionType::Ryukyoku) validate_ryukyoku(answer, seat, table);
}

}  // namespace

void Game::validate_response(int index, const Action& answer) const {
    const bool passes = type_of(answer) == ActionType::None;
    // A pass need not name its seat; any other answer must come from the seat whose place it has
    // in the list.
    validate(passes || answer.actor == index, "Invalid actor.");
    // The type is checked before the content, because the content checks take for granted that the
    // current event is one this answer can follow.
    validate_response_type(answer, seat(index), current_action);
    if (!passes) validate_response_content(answer, seat(index), *this);
}

// Answers are indexed by seat, and the first bad one ends the check. A list with fewer answers
// than seats makes at() throw std::out_of_range, which is no runtime_error and so is not reworded
// below.
void Game::validate_responses(const std::vector<Action>& answers) const {
    try {
        for (int index = 0; index < SEAT_COUNT; ++index) {
            validate_response(index, answers.at(index));
        }
    } catch (const std::runtime_error& error) {
        base::trace("{0}", error.what());
        // The old message is passed as an argument, not as the format, since it can contain JSON
        // whose braces would be read as placeholders.
        reject("{0} In Game::validate_responses", error.what());
    }
}

}  // namespace mahjong
