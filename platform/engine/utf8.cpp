#include "engine/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLargest = 0x10FFFF;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

int encodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

char32_t takeCodePoint(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || !isContinuation(text.front())) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return encodedLength(code) == length && code <= kLargest ? code : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes.push_back(takeCodePoint(text));
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int length = encodedLength(code);
        const unsigned leadBits = length == 1 ? 0 : 0xF00u >> length;
        bytes.push_back(char(leadBits | code >> 6 * (length - 1)));
        for (int i = length - 2; i >= 0; --i) bytes.push_back(char(0x80 | (code >> 6 * i & 0x3F)));
    }
    return bytes;
}

}  // namespace engine
