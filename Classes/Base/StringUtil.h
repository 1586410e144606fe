#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class StringUtil {
public:
    /// Empty pieces are kept, except after a final delimiter; an empty text has no pieces.
    static std::vector<std::string> split(std::string_view text, char delimiter);
    /// Reads a leading decimal number, after blanks and a sign. No digits give 0; a huge number saturates.
    static int toInt(std::string_view text);
    /// `split`, then `toInt` of each piece.
    static std::vector<int> splitInts(std::string_view text, char delimiter);

    /// ASCII letters only.
    static void upper(std::string& text);
    static void lower(std::string& text);
    /// Finds `pattern` whatever its ASCII case. Inserted text is not searched again.
    static std::string replaceAll(std::string_view text, std::string_view pattern,
                                  std::string_view replacement);

    /// Percent-encodes all but letters, digits and "-_.~".
    static std::string urlencode(std::string_view text);
    /// Percent-encodes all but letters and digits.
    static std::string UriEncode(std::string_view text);
    static std::string char2hex(char byte);

    /// Counts in UTF-16 units, or in bytes where that is impossible. A start past the end gives the whole
    /// text.
    static std::string cutUtf8String(std::string_view text, std::size_t start, std::size_t count);
    /// Empty when the cut is not valid UTF-16.
    static std::string cutUtf816ToUtf8(std::u16string_view text, std::size_t start, std::size_t count);
    /// In UTF-16 units, or in bytes for a text that is not UTF-8.
    static int getLengthUtf8String(std::string_view text);
};
