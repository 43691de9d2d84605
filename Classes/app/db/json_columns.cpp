// The JSON text of the three columns that hold a map of counts.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>

#include "app/db/sqlite_manager.h"
#include "core/action_json.h"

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
// json2map indexes the table by error code, so the build fails if the library's last code and the
// table's length disagree.
static_assert(kErrorNames.size() == rapidjson::kParseErrorUnspecificSyntaxError + 1);

}  // namespace

// Streams the entries in the map's own order into one compact object, such as {"a":1,"b":2}; an
// empty map gives {}.
std::string SQLiteManager::map2jsonstring(const Statistics::Counts& map) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [name, count] : map) {
        // The explicit length keeps a name whole even if it contains a zero byte.
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        writer.Int(count);
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

// The inverse of map2jsonstring, but tolerant of content: only text that does not parse throws,
// while valid JSON with another root, such as a list, gives an empty map.
Statistics::Counts SQLiteManager::json2map(const std::string& text) {
    rapidjson::ParseResult result;
    const rapidjson::Document document = mahjong::parse_json(text, result);
    // Must come before the test for an object: after an error the document is null and would pass
    // for an empty map. The exception carries the code, its name and the offset where the parser
    // stopped.
    if (result.IsError())
        throw ParseException(result.Code(), kErrorNames.at(result.Code()), result.Offset());

    Statistics::Counts map;
    if (!document.IsObject()) return map;
    for (const auto& [name, value] : document.GetObject()) {
        // Members that are not 32-bit integers are skipped: {"a":1,"b":1.5,"c":"2"} gives only a =
        // 1. If a name occurs twice, its last integer stays.
        if (value.IsInt()) map[{name.GetString(), name.GetStringLength()}] = value.GetInt();
    }
    return map;
}
