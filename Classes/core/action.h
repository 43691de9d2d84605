// One message of the game protocol: an event of the referee, a seat's answer or a log line.
// Each message type fills a few of the optional fields that action_fields.h lists.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/action_fields.h"
#include "core/pai.h"

namespace mahjong {

struct Action {
    class Builder;

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared.
#define MAHJONG_DECLARE_FIELD(name, Type, kind, turn) std::optional<Type> name{};
    MAHJONG_ACTION_FIELDS(MAHJONG_DECLARE_FIELD)
#undef MAHJONG_DECLARE_FIELD

    // Whether the message has this type; false for one without a type.
    bool is(std::string_view wanted) const {
        return type && *type == wanted;
    }

    // A copy of this action in which every field that `other` holds has `other`'s value.
    [[nodiscard]] Action merge(const Action& other) const;

    // Compact JSON of the fields that are present, without a line end.
    std::string to_json() const;

    // The lenient reader of the clients. Text that is no JSON object gives an action without
    // fields. A member of the wrong JSON type throws std::runtime_error, but a tile with a bad
    // suit throws the bare text "bad type": use `catch (...)` to survive any input.
    static Action client_from_json(std::string_view json);
    // The same, saying in `syntax_error` why text is no JSON: the parser's reason and the offset
    // where it stopped ("the message is not valid JSON: ..."). Empty when the text is JSON.
    static Action client_from_json(std::string_view json, std::string& syntax_error);

    // The strict reader of the servers: as above, after checking each member against its kind.
    static Action from_json(std::string_view json);

    bool operator==(const Action&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Action& action);

// `Action::Builder().type("dahai").actor(2).pai(pai).build()`: one setter for each field.
class Action::Builder {
public:
#define MAHJONG_DEFINE_SETTER(name, Type, kind, turn) \
    Builder& name(Type value)& {                      \
        action_.name = std::move(value);              \
        return *this;                                 \
    }                                                 \
    Builder&& name(Type value)&& {                    \
        return std::move(name(std::move(value)));     \
    }
    MAHJONG_ACTION_FIELDS(MAHJONG_DEFINE_SETTER)
#undef MAHJONG_DEFINE_SETTER

    Action build() const& {
        return action_;
    }
    Action build() && {
        return std::move(action_);
    }

private:
    Action action_;
};

}  // namespace mahjong
