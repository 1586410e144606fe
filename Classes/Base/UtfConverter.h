#pragma once

#include <string>
#include <string_view>

/// Strict conversions: an input with any fault in it gives the empty text.
class UtfConverter {
public:
    static std::wstring FromUtf8(std::string_view text);
    static std::string ToUtf8(std::wstring_view text);
};
