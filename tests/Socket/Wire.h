/*
 * Builds expected messages as hexadecimal text and turns them to and from bytes. Numbers and
 * strings are spelt by ints() and text(), which fromServer() and fromClient() put behind their
 * headers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// Bytes on the wire, spelt in hexadecimal, so that the tests owe nothing to the game's own codec.
namespace wire {

/// Without its blanks.
inline std::string hex(std::string digits) {
    std::erase(digits, ' ');
    return digits;
}

template <class Bytes>
std::string hexOf(const Bytes& bytes) {
    std::string digits;
    for (const auto byte : bytes) digits += engine::format("%02X", static_cast<std::uint8_t>(byte));
    return digits;
}

inline std::vector<std::uint8_t> bytesOf(const std::string& spelt) {
    const std::string digits = hex(spelt);
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Eight digits for each value, highest first: ints(1, 258) gives 0000000100000102. The fold needs
// at least one value.
template <class... Ints>
std::string ints(Ints... values) {
    return (engine::format("%08X", static_cast<unsigned>(values)) + ...);
}

// A four-digit count of letters, then two bytes for each: "ab" gives 000200610062.
inline std::string text(std::string_view ascii) {
    std::string digits = engine::format("%04zX", ascii.size());
    for (const char letter : ascii) digits += engine::format("00%02X", letter);
    return digits;
}

inline std::string fromServer(int command, const std::string& payload = "", int serverTime = 0) {
    return ints(hex(payload).size() / 2, command, 0, serverTime) + hex(payload);
}

// A payload under 32 bytes is filled up with zeros, and the length in the header counts the
// filling.
inline std::string fromClient(int command, const std::string& payload = "") {
    std::string padded = hex(payload);
    if (padded.size() < 64) padded.resize(64, '0');
    return ints(padded.size() / 2, command) + padded;
}

}  // namespace wire
