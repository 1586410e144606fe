#include "Base/UtfConverter.h"

#include <utf8cpp/utf8.h>

#include <iterator>

static_assert(sizeof(wchar_t) == 4, "A wide character must hold a whole code point");

std::wstring UtfConverter::FromUtf8(std::string_view text) {
    std::wstring wide;
    if (utf8::is_valid(text)) utf8::utf8to32(text.begin(), text.end(), std::back_inserter(wide));
    return wide;
}

std::string UtfConverter::ToUtf8(std::wstring_view text) {
    try {
        return utf8::utf32to8(std::u32string(text.begin(), text.end()));
    } catch (const utf8::exception&) {
        return {};
    }
}
