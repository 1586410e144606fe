/*
 * Checks the helpers for splitting, case, encodings and file saving, mostly at their edges:
 * malformed UTF-8, numbers that do not fit, texts that are too long. The tests of the pure
 * functions need no set-up. Those of FileOperation run on the saved-state fixture, because they
 * write real files below its writable path and read its log.
 */
#include <climits>

#include "Base/FileOperation.h"
#include "Base/StringUtil.h"
#include "Base/UtfConverter.h"
#include "Base/base64.h"
#include "support/SavedState.h"

using engine::files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(StringUtil, SplitsAndReadsNumbers) {
    // An empty part counts at the start and in the middle, but not after a final separator.
    EXPECT_THAT(StringUtil::split("1,2,,4,", ','), ElementsAre("1", "2", "", "4"));
    EXPECT_THAT(StringUtil::split(",a", ','), ElementsAre("", "a"));
    EXPECT_THAT(StringUtil::split("", ','), IsEmpty());
    // Blanks before a number and letters after it are skipped, a part without digits gives 0, and
    // a number too large stops at INT_MAX.
    EXPECT_THAT(StringUtil::splitInts(" -12px,x,+08,99999999999999999999", ','),
                ElementsAre(-12, 0, 8, INT_MAX));
}

TEST(StringUtil, ChangesCaseReplacesAndEncodes) {
    // Only ASCII letters change case, so the accented ones stay. The characters @ and [ sit right
    // next to A and Z in ASCII and catch a range that is one too wide.
    std::string text = "Đêm Az@[";
    StringUtil::upper(text);
    EXPECT_EQ(text, "ĐêM AZ@[");
    StringUtil::lower(text);
    EXPECT_EQ(text, "Đêm az@[");
    // The search ignores case, so both a and A are doubled, and inserted text is not searched
    // again, which would never end here.
    EXPECT_EQ(StringUtil::replaceAll("aAb", "a", "aa"), "aaaab");
    EXPECT_EQ(StringUtil::replaceAll("ab", "", "x"), "ab");
    EXPECT_EQ(StringUtil::urlencode("A-1 ê_.~&"), "A-1%20%C3%AA_.~%26");
    // Stricter than urlencode, which leaves the hyphen and the tilde alone.
    EXPECT_EQ(StringUtil::UriEncode("A-1~"), "A%2D1%7E");
}

TEST(StringUtil, CountsInUtf16Units) {
    // The emoji lies outside the 16-bit range and takes two units, so the sum is 1 + 2.
    EXPECT_EQ(StringUtil::getLengthUtf8String("ê😀"), 3);
    EXPECT_EQ(StringUtil::getLengthUtf8String("ê\xFF"), 3);
    EXPECT_EQ(StringUtil::cutUtf8String("đêm", 1, 1), "ê");
    EXPECT_EQ(StringUtil::cutUtf8String("đêm", 1, 9), "êm");
    // A start at the very end returns the whole text, not an empty one.
    EXPECT_EQ(StringUtil::cutUtf8String("đêm", 3, 1), "đêm");
    EXPECT_EQ(StringUtil::cutUtf8String("ab\xFF", 1, 1), "b");
    EXPECT_EQ(StringUtil::cutUtf816ToUtf8(u"a😀", 1, 2), "😀");
    // Two units from 0 would cut the emoji's pair in half, so nothing is returned.
    EXPECT_EQ(StringUtil::cutUtf816ToUtf8(u"a😀", 0, 2), "");
}

TEST(UtfConverter, IsStrict) {
    EXPECT_EQ(UtfConverter::FromUtf8("ê😀"), L"ê😀");
    EXPECT_EQ(UtfConverter::ToUtf8(L"ê😀"), "ê😀");
    // An overlong form of the zero character, and below it half of a surrogate pair. Either one
    // empties the whole result, including the valid letter before it.
    EXPECT_EQ(UtfConverter::FromUtf8("a\xC0\x80"), L"");
    EXPECT_EQ(UtfConverter::ToUtf8(std::wstring{L'a', 0xD800}), "");
}

TEST(Base64, GoesBothWays) {
    // The lengths leave a remainder of 1, 2 and 0 after division by three, which covers both
    // paddings and none; the last case needs the characters + and /.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes.data(), bytes.size()), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Decoding ends at the first character outside the alphabet, here the blank.
    EXPECT_EQ(base64_decode("Zm8 Zm8"), "fo");
}

using FileOperationTest = SavedStateTest;

TEST_F(FileOperationTest, SaveReplacesTheFileOrSaysItCannot) {
    const std::string path = files().writablePath() + "note";
    // The longer text goes first, so that a save which did not truncate would leave its tail
    // behind "short".
    EXPECT_TRUE(FileOperation::saveFile("a longer text", path));
    EXPECT_TRUE(FileOperation::saveFile("short", path));
    EXPECT_EQ(files().read(path), "short");

    // The parent of this path is a file and not a directory, so it cannot be opened.
    EXPECT_FALSE(FileOperation::saveFile("text", path + "/below"));
    EXPECT_THAT(logged, HasSubstr("can not open file " + path + "/below"));
}

TEST_F(FileOperationTest, NotificationsEndAtTheFirstDamagedRecord) {
    EXPECT_THAT(FileOperation::readNotify(), IsEmpty());

    // The time needs more than 32 bits, and 299 bytes is the longest text that comes back whole.
    const ItemNotifyModel longest{1LL << 40, std::string(299, 'x')};
    // The entry with time 0 does not come back, while an empty text alone is no reason to drop
    // one.
    FileOperation::saveNotify({longest, {0, "skipped"}, {2, ""}});
    EXPECT_THAT(FileOperation::readNotify(), ElementsAre(longest, ItemNotifyModel{2, ""}));

    const std::string path = files().writablePath() + "notifyData.dat";
    // 100 bytes end inside the first record's 299-byte text, so not even that one is returned.
    files().write(path, files().read(path).substr(0, 100));
    EXPECT_THAT(FileOperation::readNotify(), IsEmpty());
}

TEST_F(FileOperationTest, ATextTooLongForTheReaderIsCutAndTheRecordsAfterItStay) {
    // Each "é" is two bytes, and the 299th byte would split one.
    std::string accented = "ab";
    for (int letter = 0; letter < 150; ++letter) accented += "\xC3\xA9";
    // The accented text has 2 + 150 * 2 = 302 bytes and is cut to 298, which is 2 + 148 * 2. The
    // last entry shows that the stored lengths match the shortened texts, as a wrong one would
    // shift whatever follows.
    FileOperation::saveNotify({{3, std::string(300, 'x')}, {4, accented}, {5, "kept"}});
    EXPECT_THAT(FileOperation::readNotify(),
                ElementsAre(ItemNotifyModel{3, std::string(299, 'x')},
                            ItemNotifyModel{4, accented.substr(0, 298)}, ItemNotifyModel{5, "kept"}));
}
