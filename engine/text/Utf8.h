#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one home of UTF-8 conversion. The lenient forms mend what they cannot read; the strict ones give
// nothing for an input with any fault in it.

namespace engine {

/// Whatever is not valid UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// Whatever is not valid UTF-8 becomes U+FFFD.
std::u16string decodeUtf8ToUtf16(std::string_view text);
/// A lone surrogate becomes U+FFFD.
std::string encodeUtf16(std::u16string units);

std::optional<std::u32string> decodeUtf8Strictly(std::string_view text);
/// Nothing for a surrogate or a number beyond U+10FFFF.
std::optional<std::string> encodeUtf8Strictly(std::u32string_view text);
std::optional<std::u16string> decodeUtf8ToUtf16Strictly(std::string_view text);
/// Nothing for a lone surrogate.
std::optional<std::string> encodeUtf16Strictly(std::u16string_view text);

}  // namespace engine
