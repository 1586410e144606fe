#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The standard alphabet, padded, without line breaks.
std::string base64_encode(const void* bytes, std::size_t length);

/// Stops at the padding or at the first character outside the alphabet.
std::string base64_decode(std::string_view text);
