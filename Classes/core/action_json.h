// The JSON form of an action on parsed values. Action's own members cover the text form, so
// most code has no need of this header, or of RapidJSON.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

#include "core/action.h"

namespace mahjong {

// How deep "possible_actions" may nest. The protocol needs one level; the limit keeps a peer from
// exhausting the stack.
inline constexpr int MAX_ACTION_NESTING = 8;

// Text from outside as a document. After an error, which is traced, the document is null.
rapidjson::Document parse_json(std::string_view json);
rapidjson::Document parse_json(std::string_view json, rapidjson::ParseResult& result);
// "Invalid encoding in string. (offset 9)", for an error.
std::string parse_error_text(const rapidjson::ParseResult& result);

rapidjson::Document to_plain(const Action& action);

// Reads the fields of an object; any other value gives an action without fields.
Action client_from_plain(const rapidjson::Value& plain);

// As client_from_plain, after checking each member against the kind of its field.
Action from_plain(const rapidjson::Value& plain);

}  // namespace mahjong
