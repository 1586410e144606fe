/*
 * Checks that the strict UTF-8 and UTF-16 conversions return nothing for malformed input, while
 * the lenient ones put U+FFFD in its place and still give valid text.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, TheLenientFormsMendWhatTheStrictOnesRefuse) {
    struct Case {
        std::string_view bytes;
        bool valid;
    };
    // The bad bytes are, in order: one UTF-8 never uses, an overlong zero, the surrogate U+D800,
    // and a three-byte sequence cut after two.
    for (const Case& c : {Case{"ê😀", true}, Case{"a\xFF", false}, Case{"a\xC0\x80", false},
                          Case{"\xED\xA0\x80", false}, Case{"a\xE2\x82", false}}) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(decodeUtf8Strictly(c.bytes).has_value(), c.valid);
        EXPECT_EQ(decodeUtf8ToUtf16Strictly(c.bytes).has_value(), c.valid);
        const std::u32string mended = decodeUtf8(c.bytes);
        // No input holds U+FFFD itself, so finding one means something was mended.
        EXPECT_EQ(mended.find(U'\uFFFD') != std::u32string::npos, !c.valid);
        EXPECT_EQ(decodeUtf8ToUtf16(c.bytes).find(u'\uFFFD') != std::u16string::npos, !c.valid);
        // What was mended is valid, and comes back as it went.
        EXPECT_EQ(decodeUtf8Strictly(encodeUtf8(mended)), mended);
    }
    EXPECT_EQ(decodeUtf8("ê😀"), U"ê😀");
    EXPECT_EQ(decodeUtf8ToUtf16("ê😀"), u"ê😀");
}

TEST(Utf8, ALoneSurrogateIsMendedOrRefused) {
    EXPECT_EQ(encodeUtf16(u"a😀"), "a😀");
    EXPECT_EQ(encodeUtf16(std::u16string{u'a', 0xD800}), "a\uFFFD");
    // A low half with no high before it and a high half at the end each become one U+FFFD.
    EXPECT_EQ(encodeUtf16(std::u16string{0xDC00, u'b', 0xD83D}), "\uFFFDb\uFFFD");
    EXPECT_EQ(encodeUtf16Strictly(std::u16string{u'a', 0xD800}), std::nullopt);
    EXPECT_EQ(encodeUtf16Strictly(u"a😀"), "a😀");
    EXPECT_EQ(encodeUtf8Strictly(std::u32string{U'a', 0xD800}), std::nullopt);
    // One past U+10FFFF, the last code point.
    EXPECT_EQ(encodeUtf8Strictly(std::u32string{0x110000}), std::nullopt);
    EXPECT_EQ(encodeUtf8Strictly(U"ê😀"), "ê😀");
}

}  // namespace
}  // namespace engine
