#include "net/player_name.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace net {
namespace {

constexpr UChar32 kZeroWidthJoiner = 0x200D;
constexpr UChar32 kWavingBlackFlag = 0x1F3F4;
constexpr UChar32 kFirstTag = 0xE0020, kCancelTag = 0xE007F;
// It draws as blank as a space, yet no property of Unicode says so.
constexpr UChar32 kBrailleBlank = 0x2800;

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

constexpr UChar32 kReplacement = 0xFFFD;

// Each byte that belongs to no character is given as a negative code.
std::vector<UChar32> decoded(std::string_view text) {
    std::vector<UChar32> codes;
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t offset = 0; offset < length;) {
        UChar32 code = 0;
        U8_NEXT(text.data(), offset, length, code);
        codes.push_back(code);
    }
    return codes;
}

std::optional<std::vector<UChar32>> code_points(std::string_view text) {
    std::vector<UChar32> codes = decoded(text);
    if (std::any_of(codes.begin(), codes.end(), [](UChar32 code) { return code < 0; })) {
        return std::nullopt;
    }
    return codes;
}

bool has(UChar32 code, UProperty property) {
    return u_hasBinaryProperty(code, property);
}

bool is_blank(UChar32 code) {
    return has(code, UCHAR_WHITE_SPACE) || code == kBrailleBlank;
}

bool is_tag(UChar32 code) {
    return code >= kFirstTag && code < kCancelTag;
}

// The emoji before a joiner may wear a skin tone and an emoji presentation.
bool joins_two_emoji(const std::vector<UChar32>& codes, std::size_t joiner) {
    if (joiner + 1 == codes.size() || !has(codes[joiner + 1], UCHAR_EXTENDED_PICTOGRAPHIC)) {
        return false;
    }
    std::size_t before = joiner;
    while (before > 0 && (has(codes[before - 1], UCHAR_VARIATION_SELECTOR) ||
                          has(codes[before - 1], UCHAR_EMOJI_MODIFIER))) {
        --before;
    }
    return before > 0 && has(codes[before - 1], UCHAR_EXTENDED_PICTOGRAPHIC);
}

// A flag's tags follow the black flag, and the last of them is the cancel tag.
bool belongs_to_a_flag(const std::vector<UChar32>& codes, std::size_t at) {
    if (at == 0) return false;
    const UChar32 before = codes[at - 1];
    if (is_tag(codes[at])) return before == kWavingBlackFlag || is_tag(before);
    return codes[at] == kCancelTag && is_tag(before);
}

bool draws_something(const std::vector<UChar32>& codes, std::size_t at) {
    const UChar32 code = codes[at];
    switch (u_charType(code)) {
        case U_CONTROL_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
            return false;
        case U_FORMAT_CHAR:
            // Such as the Arabic number sign, which stands in front of the digits it spans.
            if (has(code, UCHAR_PREPENDED_CONCATENATION_MARK)) return true;
            if (code == kZeroWidthJoiner) return joins_two_emoji(codes, at);
            return belongs_to_a_flag(codes, at);
        default:
            break;
    }
    if (!has(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    // Variation selectors choose how the character before them looks; the fillers draw nothing.
    return has(code, UCHAR_VARIATION_SELECTOR) && at > 0 && !is_blank(codes[at - 1]) &&
           !has(codes[at - 1], UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

icu::UnicodeString trimmed(const icu::UnicodeString& text) {
    int32_t start = 0, end = text.length();
    while (start < end && is_blank(text.char32At(start))) start = text.moveIndex32(start, 1);
    while (end > start && is_blank(text.char32At(text.moveIndex32(end, -1)))) {
        end = text.moveIndex32(end, -1);
    }
    return {text, start, end - start};
}

icu::UnicodeString without_ignorables(const icu::UnicodeString& text) {
    icu::UnicodeString kept;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 code = text.char32At(at);
        if (!has(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) kept.append(code);
    }
    return kept;
}

const icu::Normalizer2& normalizer(bool folding) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = folding ? icu::Normalizer2::getNFKCCasefoldInstance(status)
                                                 : icu::Normalizer2::getNFKCInstance(status);
    check(status);
    return *normalizer;
}

icu::UnicodeString normalized(const icu::UnicodeString& text, bool folding) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString result = normalizer(folding).normalize(text, status);
    check(status);
    return result;
}

// Once made, a spoof checker may be used by several threads at once.
const USpoofChecker& spoof_checker() {
    static const auto checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&status),
                                                                     uspoof_close);
        check(status);
        return made;
    }();
    return *checker;
}

icu::UnicodeString skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString result;
    uspoof_getSkeletonUnicodeString(&spoof_checker(), 0, text, result, &status);
    check(status);
    return result;
}

// Two keys, because each fold hides a likeness from the other: folded first, "CarI" is "cari" and
// no longer looks like "Carl"; mapped first, "CARI" becomes "CARl" and no longer matches "cari".
struct Keys {
    icu::UnicodeString folded;
    icu::UnicodeString looks;
};

Keys keys(std::string_view name) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    // The skeleton of a folded name holds capitals again, such as the O of a zero.
    return {normalized(skeleton(trimmed(normalized(text, true))), true),
            skeleton(trimmed(without_ignorables(normalized(text, false))))};
}

}  // namespace

bool can_be_shown(std::string_view name) {
    const auto codes = code_points(name);
    if (!codes || codes->empty() || codes->size() > kMaxNameLength) return false;
    bool visible = false;
    for (std::size_t at = 0; at < codes->size(); ++at) {
        if (!draws_something(*codes, at)) return false;
        visible = visible || !is_blank((*codes)[at]);
    }
    return visible;
}

bool same_player(std::string_view first, std::string_view second) {
    const Keys one = keys(first), other = keys(second);
    return one.folded == other.folded || one.looks == other.looks;
}

std::string shown_name(std::string_view name) {
    std::vector<UChar32> codes = decoded(name);
    for (std::size_t at = 0; at < codes.size(); ++at) {
        // A replaced character counts as visible for the one after it, as it now is.
        if (codes[at] < 0 || !draws_something(codes, at)) codes[at] = kReplacement;
    }
    icu::UnicodeString text;
    for (const UChar32 code : codes) text.append(code);
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::string trimmed_name(std::string_view name) {
    std::string result;
    trimmed(icu::UnicodeString::fromUTF8(
                icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))))
        .toUTF8String(result);
    return result;
}

}  // namespace net
