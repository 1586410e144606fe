#include "engine/text/Utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::string valid;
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

}  // namespace engine
