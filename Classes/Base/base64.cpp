/*
 * Converts between bytes and base64 text. Both directions shift their input into `bits` and take
 * groups off its upper end, with `waiting` counting the bits not yet written.
 */
#include "Base/base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64_encode(const void* bytes, std::size_t length) {
    std::string text;
    unsigned bits = 0;
    int waiting = 0;
    for (const unsigned char byte : std::string_view(static_cast<const char*>(bytes), length)) {
        bits = bits << 8 | byte;
        // The byte 77 gives 77 >> 2 = 19, "T", and leaves two bits waiting.
        for (waiting += 8; waiting >= 6; waiting -= 6) text += kAlphabet[bits >> (waiting - 6) & 63];
    }
    // Pads the leftover bits with zeros on the right: the two bits left of 77 become 16, "Q", and
    // the text ends as "TQ==".
    if (waiting > 0) text += kAlphabet[bits << (6 - waiting) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int waiting = 0;
    for (const char c : text) {
        const std::size_t digit = kAlphabet.find(c);
        if (digit == std::string_view::npos) break;
        bits = bits << 6 | static_cast<unsigned>(digit);
        waiting += 6;
        if (waiting >= 8) {
            waiting -= 8;
            // The cast keeps the low eight bits, so bits already written do no harm. Fewer than
            // eight left at the end are dropped.
            bytes += static_cast<char>(bits >> waiting);
        }
    }
    return bytes;
}
