/*
 * Converts between UTF-8 and wide strings by way of 32-bit code points.
 */
#include "Base/UtfConverter.h"

#include "engine/text/Utf8.h"

// The conversions copy element by element, so a 16-bit wchar_t would cut code points above 0xFFFF.
static_assert(sizeof(wchar_t) == 4, "A wide character must hold a whole code point");

std::wstring UtfConverter::FromUtf8(std::string_view text) {
    const std::optional<std::u32string> decoded = engine::decodeUtf8Strictly(text);
    // The caller cannot tell a faulty input from an empty one.
    return decoded ? std::wstring(decoded->begin(), decoded->end()) : std::wstring();
}

std::string UtfConverter::ToUtf8(std::wstring_view text) {
    return engine::encodeUtf8Strictly(std::u32string(text.begin(), text.end())).value_or("");
}
