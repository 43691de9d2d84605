/*
 * Checks a join message in stages and hands back the name it carries. The shape comes first, then
 * the room, then the name, and the first check to fail decides which exception leaves read_join.
 */
#include "net/join.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>
#include <stdexcept>

#include "core/action_json.h"
#include "net/wire.h"

namespace net {
namespace {

std::optional<std::string> string_member(const rapidjson::Value& value, const char* key) {
    if (!value.IsObject()) return std::nullopt;
    const auto member = value.FindMember(key);
    if (member == value.MemberEnd() || !member->value.IsString()) return std::nullopt;
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// Measures the text as JSON writes it, with the quotes around it and the escapes: a lone quote
// mark takes 4 bytes, not 1, and an empty text 2.
std::size_t size_as_json(const std::string& text) {
    rapidjson::StringBuffer json;
    rapidjson::Writer<rapidjson::StringBuffer>(json).String(
        text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return json.GetSize();
}

}  // namespace

std::string read_join(std::string_view text, const std::string& room) {
    const rapidjson::Document join = mahjong::parse_json(text);
    const auto name = string_member(join, "name");
    // A text that is no object gives nullopt, which differs from "join", so the condition is
    // settled before HasMember, which may only be called on an object.
    if (string_member(join, "type") != "join" || !name || !join.HasMember("room")) {
        throw std::runtime_error(
            fmt::format(R"(Expected e.g. {{"type":"join","name":"noname","room":"{}"}})", room));
    }
    if (string_member(join, "room") != room) {
        throw std::runtime_error(fmt::format("No such room. Available room: {0}", room));
    }
    // The database would cut the name at a NUL, and rate somebody else.
    if (name->find('\0') != std::string::npos || size_as_json(*name) > kMaxNameBytes) {
        throw UnfitName(fmt::format("A name holds no NUL and at most {} bytes", kMaxNameBytes));
    }
    return *name;
}

}  // namespace net
