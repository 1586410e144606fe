/*
 * Splits, parses, re-cases, encodes and cuts text without regard to the locale. Case changes and
 * percent-encoding work on single bytes and treat only ASCII letters as letters, which leaves the
 * bytes of longer UTF-8 characters whole. Cutting and measuring go through UTF-16 instead, and
 * fall back to bytes when the strict conversion fails.
 */
#include "Base/StringUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace {

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string percentEncode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    for (const char c : text) {
        // Only an ASCII letter differs between its two cases: 'a' gives 'a' and 'A', while '5' or
        // a byte of a longer character gives itself twice.
        const bool isLetter = toLower(c) != toUpper(c);
        if (isLetter || (c >= '0' && c <= '9') || alsoKept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += '%' + StringUtil::char2hex(c);
        }
    }
    return encoded;
}

}  // namespace

std::vector<std::string> StringUtil::split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further delimiter `find` gives `npos`, which `min` turns into the end of the
        // text. "a,,b," starts pieces at 0, 2 and 3, giving "a", "" and "b"; the next start, 5, is
        // the size and ends the loop.
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int StringUtil::toInt(std::string_view text) {
    // The copy supplies the terminating null that `strtoll` needs and a view may lack.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // "3000000000" fits a `long long` and is brought down to 2147483647; a plain cast would wrap
    // it.
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::vector<int> StringUtil::splitInts(std::string_view text, char delimiter) {
    std::vector<int> numbers;
    // An empty piece still counts, as 0: "1,,3" gives 1, 0, 3.
    for (const std::string& piece : split(text, delimiter)) numbers.push_back(toInt(piece));
    return numbers;
}

void StringUtil::upper(std::string& text) {
    std::ranges::transform(text, text.begin(), toUpper);
}

void StringUtil::lower(std::string& text) {
    std::ranges::transform(text, text.begin(), toLower);
}

std::string StringUtil::replaceAll(std::string_view text, std::string_view pattern,
                                   std::string_view replacement) {
    const auto sameLetter = [](char a, char b) { return toLower(a) == toLower(b); };
    std::string result;
    // An empty pattern would match at every position without moving forward, so it skips the loop
    // and the text comes back unchanged.
    while (!pattern.empty()) {
        const auto match = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), sameLetter);
        if (match == text.end()) break;
        result.append(text.begin(), match).append(replacement);
        // Moves past the match in the source, so replacing "a" with "aa" in "banana" ends, with
        // "baanaanaa".
        text = {match + pattern.size(), text.end()};
    }
    return result.append(text);
}

std::string StringUtil::urlencode(std::string_view text) {
    return percentEncode(text, "-_.~");
}

std::string StringUtil::UriEncode(std::string_view text) {
    return percentEncode(text, "");
}

std::string StringUtil::char2hex(char byte) {
    // Where `char` is signed, the byte C3 would widen to FFFFFFC3 and print eight digits instead
    // of two.
    return engine::format("%02X", static_cast<unsigned char>(byte));
}

std::string StringUtil::cutUtf8String(std::string_view text, std::size_t start, std::size_t count) {
    if (const auto units = engine::decodeUtf8ToUtf16Strictly(text)) {
        if (start >= units->size()) return std::string(text);
        // A cut through a surrogate pair cannot be encoded, and goes on to the byte cut below.
        if (auto piece = engine::encodeUtf16Strictly(units->substr(start, count))) return *piece;
    }
    return std::string(text.substr(std::min(start, text.size()), count));
}

std::string StringUtil::cutUtf816ToUtf8(std::u16string_view text, std::size_t start, std::size_t count) {
    // `substr` throws for a start beyond the size, hence the `min`.
    return engine::encodeUtf16Strictly(text.substr(std::min(start, text.size()), count)).value_or("");
}

int StringUtil::getLengthUtf8String(std::string_view text) {
    const auto units = engine::decodeUtf8ToUtf16Strictly(text);
    // A character outside the basic plane, such as most emoji, counts as two.
    return static_cast<int>(units ? units->size() : text.size());
}
