/*
 * Converts between UTF-8 and UTF-32 or UTF-16 through utf8cpp. The lenient decoders mend a copy of
 * the input before converting it. The strict decoders validate first, while the strict encoders
 * let the library throw and turn its exception into nullopt.
 */
#include "engine/text/Utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace engine {
namespace {

// Replaces in place, so the length stays. D83D DE00 is a pair and is kept; in the order DE00 D83D
// both units become U+FFFD.
void replaceLoneSurrogates(std::u16string& units) {
    const auto isLead = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1])) {
            // Steps over the trail, which the next round would otherwise take for a lone one.
            ++i;
        } else if (isLead(units[i]) || isTrail(units[i])) {
            units[i] = u'\uFFFD';
        }
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::string valid;
    // The unchecked conversion below does not validate, so it must be given the mended copy and
    // not `text`.
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string decoded;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

std::u16string decodeUtf8ToUtf16(std::string_view text) {
    return utf8::utf8to16(utf8::replace_invalid(text));
}

std::string encodeUtf16(std::u16string units) {
    // Must come first, as `utf16to8` throws on a lone surrogate.
    replaceLoneSurrogates(units);
    return utf8::utf16to8(units);
}

std::optional<std::u32string> decodeUtf8Strictly(std::string_view text) {
    // An empty text is valid and gives an empty string, not nullopt.
    if (!utf8::is_valid(text)) return std::nullopt;
    std::u32string decoded;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
    return decoded;
}

std::optional<std::string> encodeUtf8Strictly(std::u32string_view text) {
    try {
        std::string encoded;
        utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
        return encoded;
    } catch (const utf8::exception&) {
        return std::nullopt;
    }
}

std::optional<std::u16string> decodeUtf8ToUtf16Strictly(std::string_view text) {
    if (!utf8::is_valid(text)) return std::nullopt;
    return utf8::utf8to16(text);
}

std::optional<std::string> encodeUtf16Strictly(std::u16string_view text) {
    try {
        return utf8::utf16to8(text);
    } catch (const utf8::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine
