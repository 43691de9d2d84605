#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <fmt/core.h>

#include <charconv>

#include "base/trace.h"
#include "core/action_json.h"

namespace mahjong {
namespace {

using rapidjson::SizeType;

// Iterative, so that deep nesting needs no stack. Numbers are left as text because RapidJSON's
// own conversion reads outside its table of powers for some huge exponents.
constexpr unsigned PARSE_FLAGS = rapidjson::kParseIterativeFlag |
                                 rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseNumbersAsStringsFlag;

// RapidJSON turns an escaped low surrogate without its partner into bytes that are not UTF-8.
// Passed on in a player's name, they would make the message unreadable for every other seat.
bool has_surrogate(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == '\xED' && static_cast<unsigned char>(text[i]) >= 0xA0) return true;
    }
    return false;
}

// Hands the parser's events on to a document.
class DocumentFiller : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentFiller> {
public:
    explicit DocumentFiller(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool StartObject() { return document_.StartObject(); }
    bool EndObject(SizeType members) { return document_.EndObject(members); }
    bool StartArray() { return document_.StartArray(); }
    bool EndArray(SizeType elements) { return document_.EndArray(elements); }

    bool String(const char* text, SizeType length, bool copy) {
        return !has_surrogate({text, length}) && document_.String(text, length, copy);
    }

    // No field holds anything but an int, so the value of any other number is of no interest.
    bool RawNumber(const char* text, SizeType length, bool) {
        int value = 0;
        const auto [end, error] = std::from_chars(text, text + length, value);
        const bool is_int = error == std::errc() && end == text + length;
        return is_int ? document_.Int(value) : document_.Double(0.5);
    }

private:
    rapidjson::Document& document_;
};

}  // namespace

rapidjson::Document parse_json(std::string_view json) {
    rapidjson::ParseResult ignored;
    return parse_json(json, ignored);
}

rapidjson::Document parse_json(std::string_view json, rapidjson::ParseResult& result) {
    auto parse_into = [&](rapidjson::Document& document) {
        rapidjson::MemoryStream stream(json.data(), json.size());
        DocumentFiller filler(document);
        result = rapidjson::Reader().Parse<PARSE_FLAGS>(stream, filler);
        // The parser takes a zero byte for the end of the text.
        if (result && stream.Tell() != json.size()) {
            result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
        }
        return !result.IsError();
    };
    rapidjson::Document document;
    document.Populate(parse_into);
    if (result.IsError()) {
        base::trace("\nError(offset {}): {}", result.Offset(), GetParseError_En(result.Code()));
    }
    return document;
}

std::string parse_error_text(const rapidjson::ParseResult& result) {
    return fmt::format("{} (offset {})", GetParseError_En(result.Code()), result.Offset());
}

}  // namespace mahjong
