// The JSON text of the three columns that hold a map of counts.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "core/action_json.h"
#include "db/sqlite_manager.h"

namespace {

// In the order of rapidjson::ParseErrorCode.
constexpr std::array kErrorNames = {"kParseErrorNone",
                                    "kParseErrorDocumentEmpty",
                                    "kParseErrorDocumentRootNotSingular",
                                    "kParseErrorValueInvalid",
                                    "kParseErrorObjectMissName",
                                    "kParseErrorObjectMissColon",
                                    "kParseErrorObjectMissCommaOrCurlyBracket",
                                    "kParseErrorArrayMissCommaOrSquareBracket",
                                    "kParseErrorStringUnicodeEscapeInvalidHex",
                                    "kParseErrorStringUnicodeSurrogateInvalid",
                                    "kParseErrorStringEscapeInvalid",
                                    "kParseErrorStringMissQuotationMark",
                                    "kParseErrorStringInvalidEncoding",
                                    "kParseErrorNumberTooBig",
                                    "kParseErrorNumberMissFraction",
                                    "kParseErrorNumberMissExponent",
                                    "kParseErrorTermination",
                                    "kParseErrorUnspecificSyntaxError"};
// The error code is used as an index, so the list has to reach the last code; a length that
// differs stops the build.
static_assert(kErrorNames.size() == rapidjson::kParseErrorUnspecificSyntaxError + 1);

// Visits the members of a JSON object whose values are ints and skips the others: {"a":1,"b":"x"}
// visits "a" alone. Valid text that is not an object visits nothing. A parse error throws before
// the first visit, so callers never see half of a broken text.
template <typename Visitor>
void forEachCount(const std::string& text, Visitor visit) {
    rapidjson::ParseResult result;
    const rapidjson::Document document = mahjong::parse_json(text, result);
    if (result.IsError()) {
        throw ParseException(result.Code(), kErrorNames.at(result.Code()), result.Offset());
    }
    if (!document.IsObject()) return;
    for (const auto& [name, value] : document.GetObject()) {
        if (value.IsInt()) visit({name.GetString(), name.GetStringLength()}, value.GetInt());
    }
}

}  // namespace

std::string SQLiteManager::map2jsonstring(const Statistics::Counts& map) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [name, count] : map) {
        // The length is passed along, so a name that contains a null character is written whole.
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        writer.Int(count);
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

// If a name occurs twice, the last count wins, whereas `addJsonCounts` adds both.
Statistics::Counts SQLiteManager::json2map(const std::string& text) {
    Statistics::Counts map;
    forEachCount(text,
                 [&map](std::string_view name, int count) { map[std::string(name)] = count; });
    return map;
}

void SQLiteManager::addJsonCounts(const std::string& text, Statistics::Counts& totals) {
    // Games list the same keys in the same order, so the next total is nearly always the one.
    auto next = totals.begin();
    forEachCount(text, [&](std::string_view name, int count) {
        // With totals for "a" and "b" and a text listing both in that order, neither needs a
        // lookup. On a mismatch the entry is found, or created with 0, and the walk goes on from
        // there.
        if (next == totals.end() || next->first != name) {
            next = totals.try_emplace(std::string(name)).first;
        }
        int& total = (next++)->second;
        // The sum is formed in 64 bits and then clamped, so a total at INT_MAX stays there when
        // more is added instead of overflowing.
        total = std::clamp<std::int64_t>(std::int64_t{total} + count, INT_MIN, INT_MAX);
    });
}
