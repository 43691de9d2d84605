/*
 * Turns JSON into actions in a lenient and a strict way, both driven by the list in
 * action_fields.h. The lenient way is FieldReader alone, which picks an overload by each field's
 * C++ type. The strict way first sends the members through FieldChecker, which goes by the kind
 * names, and then reads them with the same FieldReader. Both recurse into nested actions with a
 * depth count, leave absent fields empty and ignore members that the list does not name.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/action_json.h"

namespace mahjong {
namespace {

using rapidjson::Value;

void validate(bool holds, const char* message) {
    if (!holds) throw std::runtime_error(message);
}

// The first member of that name, if the value is an object and has one.
const Value* find_member(const Value& plain, std::string_view name) {
    if (!plain.IsObject()) return nullptr;
    for (const auto& member : plain.GetObject()) {
        if (name == std::string_view(member.name.GetString(), member.name.GetStringLength())) {
            return &member.value;
        }
    }
    return nullptr;
}

// Turns JSON values into fields. `depth` counts the actions around the one being read.
class FieldReader {
public:
    explicit FieldReader(int depth) : depth_(depth) {}

    Action read_action(const Value& plain) const {
        Action action;
// The field's identifier doubles as its JSON key, so renaming a field in the list changes the
// protocol.
#define MAHJONG_READ_FIELD(name, Type, kind, turn) read_field(plain, #name, action.name);
        MAHJONG_ACTION_FIELDS(MAHJONG_READ_FIELD)
#undef MAHJONG_READ_FIELD
        return action;
    }

private:
    template <typename T>
    void read_field(const Value& plain, std::string_view name, std::optional<T>& field) const {
        const Value* value = find_member(plain, name);
        if (!value) return;
        // Each level wraps the message of the one below, so a fault in a nested action reads:
        // error reading field "possible_actions": error reading field "actor": value is not
        // std::int32_t. What is not a std::exception, such as the bare text for a bad suit, passes
        // through unwrapped.
        try {
            validate(!value->IsNull(), "non nullable field is null");
            // emplace creates the value before it is filled; if reading throws, the half-filled
            // action is lost with the exception.
            read_json_value(*value, field.emplace());
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("error reading field \"{}\": {}", name, error.what()));
        }
    }

    void read_json_value(const Value& value, bool& out) const {
        validate(value.IsBool(), "value is not bool");
        out = value.GetBool();
    }

    void read_json_value(const Value& value, int& out) const {
        // IsInt also rejects 1.0 and numbers outside 32 bits, such as 3000000000.
        validate(value.IsInt(), "value is not std::int32_t");
        out = value.GetInt();
    }

    void read_json_value(const Value& value, std::string& out) const {
        validate(value.IsString(), "value is not std::string");
        out.assign(value.GetString(), value.GetStringLength());
    }

    void read_json_value(const Value& value, Pai& out) const {
        validate(value.IsString(), "unable to read Pai: value is not std::string");
        out = Pai(std::string_view(value.GetString(), value.GetStringLength()));
    }

    void read_json_value(const Value& value, Action& out) const {
        validate(value.IsObject(), "value is not an object");
        // The outermost action is read at depth 0, so eight levels below it are accepted and the
        // ninth throws.
        validate(depth_ < MAX_ACTION_NESTING, "actions are nested too deeply");
        out = FieldReader(depth_ + 1).read_action(value);
    }

    template <typename T>
    void read_json_value(const Value& value, std::vector<T>& out) const {
        validate(value.IsArray(), "value is not an array");
        for (const Value& element : value.GetArray()) {
            // Read into a local first, because the elements of std::vector<bool>, the type of
            // `tenpais`, can't be bound to a bool&.
            T item{};
            read_json_value(element, item);
            out.push_back(std::move(item));
        }
    }

    int depth_;
};

struct FieldSpec {
    std::string_view name;
    std::string_view kind;
};

// The fields in the order in which the strict reader checks them.
constexpr auto field_specs_ = [] {
    // The size must equal the number of fields in the list, whose turns run from 0 to 35.
    std::array<FieldSpec, 36> specs;
#define MAHJONG_PLACE_FIELD(name, Type, kind, turn) specs[turn] = {#name, kind};
    MAHJONG_ACTION_FIELDS(MAHJONG_PLACE_FIELD)
#undef MAHJONG_PLACE_FIELD
    return specs;
}();
// With 36 fields for 36 slots, a turn used twice leaves another slot without a name and stops the
// build.
static_assert(std::ranges::none_of(field_specs_, &std::string_view::empty, &FieldSpec::name));

// The kind of the elements of a list kind; empty for any other kind.
std::string_view element_kind(std::string_view kind) {
    // These two don't become their element's kind by losing a final "s", so they are spelled out.
    if (kind == "pais_list") return "pais";
    if (kind == "strings_or_nulls") return "string_or_null";
    // "pais" gives "pai" and "yakus" gives "yaku". The kind of a single value must therefore never
    // end in "s", or it would be taken for a list.
    return kind.ends_with('s') ? kind.substr(0, kind.size() - 1) : std::string_view();
}

void demand(bool holds, std::string_view name, std::string_view complaint) {
    if (!holds) throw std::runtime_error(fmt::format("{0}{1}", name, complaint));
}

// The type names in the complaints; "i" is the run-time name of int.
constexpr std::string_view INT_TYPE = "i";
constexpr std::string_view STRING_TYPE = "string";
constexpr std::string_view ARRAY_TYPE = "array";

void validate_class(bool matches, std::string_view name, std::string_view type_name) {
    if (!matches) throw std::runtime_error(fmt::format("{0} must be {1}", name, type_name));
}

// The strict reader's checks, which say precisely what is wrong with an answer.
class FieldChecker {
public:
    explicit FieldChecker(int depth) : depth_(depth) {}

    // Checks in the order of the turns, not of the JSON text: if both `pai` and `actor` are wrong,
    // the complaint is about `actor`, turn 2 before turn 4. An absent member is no error.
    Action check_and_read(const Value& plain) const {
        for (const auto& [name, kind] : field_specs_) {
            if (const Value* value = find_member(plain, name)) plain_to_obj(*value, kind, name);
        }
        return FieldReader(depth_).read_action(plain);
    }

private:
    // Only checks, converting nothing. A new kind needs its own branch here, since one that
    // matches none passes unchecked.
    void plain_to_obj(const Value& value, std::string_view kind, std::string_view name) const {
        if (const std::string_view element = element_kind(kind); !element.empty()) {
            plains_to_objs(value, element, name);
        } else if (kind == "symbol" || kind == "string" || kind == "pai") {
            validate_class(value.IsString(), name, STRING_TYPE);
            // Only a symbol must have text; an empty string passes this check for the other two
            // kinds.
            demand(kind != "symbol" || value.GetStringLength() > 0, name, " must not be empty.");
        } else if (kind == "number" || kind == "player") {
            validate_class(value.IsInt(), name, INT_TYPE);
            // GetInt relies on the type check above. The range is worked out for every number but
            // demanded of a player only.
            const bool is_seat = value.GetInt() >= 0 && value.GetInt() <= 3;
            demand(kind != "player" || is_seat, name, " must be either 0, 1, 2 or 3.");
        } else if (kind == "boolean") {
            demand(value.IsBool(), name, " must be either true or false.");
        } else if (kind == "string_or_null") {
            demand(value.IsString() || value.IsNull(), name, " must be String or nil.");
        } else if (kind == "yaku") {
            check_yaku(value, name);
        } else if (kind == "action") {
            validate_class(value.IsObject(), name, "object");
            demand(depth_ < MAX_ACTION_NESTING, name, " is nested too deeply.");
            // Called for its checks alone; the outer read_action builds the nested actions itself.
            // Complaints from inside name just the inner field, such as "actor", without the path
            // to it.
            FieldChecker(depth_ + 1).check_and_read(value);
        }
    }

    void plains_to_objs(const Value& value, std::string_view kind, std::string_view name) const {
        validate_class(value.IsArray(), name, ARRAY_TYPE);
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            // The index joins the name at each level: "pais_list" leads to "pais" and then "pai",
            // so a bad tile is reported as tehais[1][12].
            plain_to_obj(value[i], kind, fmt::format("{}[{}]", name, i));
        }
    }

    static void check_yaku(const Value& value, std::string_view name) {
        validate_class(value.IsArray(), name, ARRAY_TYPE);
        // The size is tested first so that value[0] and value[1] exist when they are read.
        demand(value.Size() == 2 && value[0].IsString() && value[1].IsString(), name,
               " must be an array of [String, Integer].");
        // Depends on the check above having thrown unless the first element is a string.
        demand(value[0].GetStringLength() > 0, name, "[0] must not be empty.");
    }

    int depth_;
};

}  // namespace

Action client_from_plain(const Value& plain) {
    return FieldReader(0).read_action(plain);
}

Action from_plain(const Value& plain) {
    return FieldChecker(0).check_and_read(plain);
}

Action Action::client_from_json(std::string_view json) {
    return client_from_plain(parse_json(json));
}

Action Action::client_from_json(std::string_view json, std::string& syntax_error) {
    rapidjson::ParseResult result;
    const rapidjson::Document plain = parse_json(json, result);
    // Broken text and an empty object both give an action without fields; only this string tells
    // them apart.
    syntax_error =
        result.IsError() ? "the message is not valid JSON: " + parse_error_text(result) : "";
    return client_from_plain(plain);
}

// The strictness concerns members only: text that is no JSON object has none to check and gives an
// action without fields.
Action Action::from_json(std::string_view json) {
    return from_plain(parse_json(json));
}

}  // namespace mahjong
