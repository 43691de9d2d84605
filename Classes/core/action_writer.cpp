/*
 * Turns an Action into JSON text or a RapidJSON document through one set of overloads. Both entry
 * points hand their target to Emitter, which walks the action's field list and sends events for
 * the fields that hold a value. Lists and tiles go back through the same overloads, so both
 * outputs have the same shape.
 */
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/action_json.h"

namespace mahjong {
namespace {

using rapidjson::SizeType;

// Describes values to a RapidJSON handler: a writer of text, or a document.
template <typename Handler>
class Emitter {
public:
    explicit Emitter(Handler& out) : out_(out) {}

    void write_json_value(const Action& action) {
        SizeType members = 0;
        out_.StartObject();
// Adds 1 for a field that was written and 0 for an empty one. A document takes that many members
// off its stack in EndObject, so the count has to be exact.
#define MAHJONG_WRITE_FIELD(name, Type, kind, turn) members += write_field(#name, action.name);
        MAHJONG_ACTION_FIELDS(MAHJONG_WRITE_FIELD)
#undef MAHJONG_WRITE_FIELD
        out_.EndObject(members);
    }

private:
    template <typename T>
    bool write_field(std::string_view name, const std::optional<T>& field) {
        if (!field) return false;
        // Not copied: the name is a string literal from the macro and outlives the document.
        out_.Key(name.data(), static_cast<SizeType>(name.size()), false);
        write_json_value(*field);
        return true;
    }

    void write_json_value(bool value) {
        out_.Bool(value);
    }
    void write_json_value(int value) {
        out_.Int(value);
    }
    void write_json_value(Pai pai) {
        write_json_value(pai.toString());
    }
    void write_json_value(const std::string& text) {
        // Copied, because the text may be a temporary, as it is for a tile, while a document
        // outlives this call.
        out_.String(text.data(), static_cast<SizeType>(text.size()), true);
    }

    template <typename T>
    void write_json_value(const std::vector<T>& list) {
        out_.StartArray();
        for (const auto& element : list) write_json_value(element);
        out_.EndArray(static_cast<SizeType>(list.size()));
    }

    Handler& out_;
};

}  // namespace

std::string Action::to_json() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    Emitter(writer).write_json_value(*this);
    return {buffer.GetString(), buffer.GetSize()};
}

rapidjson::Document to_plain(const Action& action) {
    auto emit_into = [&](rapidjson::Document& document) {
        Emitter(document).write_json_value(action);
        return true;
    };
    rapidjson::Document document;
    // Populate takes its generator by non-const reference, hence the named lambda, and adopts the
    // emitted root only if that returns true.
    document.Populate(emit_into);
    return document;
}

}  // namespace mahjong
