/*
 * Builds packed text files and picture indexes byte by byte, then checks what Res makes of them.
 * The helpers write the layout that the reader expects: big-endian numbers, a key byte, and texts
 * stored as a length and shifted bytes. One test loads whole files through initRes, another passes
 * damaged bytes straight to the unpacking functions, and the last compares picture ids with their
 * paths.
 */
#include "ParserData/Res.h"
#include "ParserData/ResDefault.h"

#include "support/SavedState.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

constexpr int kKey = 200;

// Writes the highest byte first: 300 in two bytes gives 1 and then 44, as the cast keeps the low
// eight bits.
std::string bigEndian(std::size_t number, int width) {
    std::string bytes;
    while (width-- > 0) bytes += static_cast<char>(number >> (8 * width));
    return bytes;
}

// The key is subtracted here, so reading has to add it back; both wrap around within a byte. The
// length counts bytes, not letters.
std::string scrambled(std::string text) {
    for (char& c : text) c = static_cast<char>(c - kKey);
    return bigEndian(text.size(), 2) + text;
}

std::string textFile(const std::vector<std::string>& texts) {
    std::string file = "...." + bigEndian(kKey, 1);
    for (const std::string& text : texts) file += scrambled(text);
    return file;
}

// The length includes its own two bytes: 2 + 1 + 1 + 3 + 4 + 4 + 4 = 19. Passing another length
// gives a record that misstates its size.
std::string indexRecord(std::size_t length = 19) {
    return bigEndian(length, 2) + bigEndian(kKey, 1) + "\2" + scrambled("n") + scrambled("cc") +
           bigEndian(0x1F0FF, 4) + bigEndian(200, 4);
}

}  // namespace

using ResTest = SavedStateTest;

TEST_F(ResTest, LoadsTheChosenLanguageAndTheIndex) {
    putAsset("datar/dats126723.dat", textFile({"Hello"}));
    // The s suffix keeps the bytes after the zero in the file, and the text must still end at that
    // zero.
    putAsset("datar/datsvn126723.dat", textFile({"Chào\0hidden"s, "%s %d giây"}));
    // The first record claims 21 bytes and is followed by two extra ones, so the second is found
    // only by stepping on by the stated length.
    putAsset("datar/dat1534689.dat", indexRecord(21) + ".." + indexRecord());
    Res::getInstance()->initRes(Language::Vietnamese);

    EXPECT_EQ(Res::getString(Txt{0}), "Chào");
    // Fills the %d and leaves the %s as it is.
    EXPECT_EQ(Res::getString(Txt{1}, 15), "%s 15 giây");
    EXPECT_EQ(Res::getString(Txt{2}), "");
    EXPECT_THAT(Res_vn::R_String(), ElementsAre("Chào", "%s %d giây"));
    EXPECT_THAT(ResDefault::R_String(), IsEmpty()) << "only the chosen language is filled";
    ASSERT_NE(Res::getInstance()->pictureEntry(Pic{1}), nullptr);
    EXPECT_THAT(*Res::getInstance()->pictureEntry(Pic{1}),
                FieldsAre(ElementsAre("cc"), "n", ElementsAre(0x1F0FF), 200, 2));
    EXPECT_EQ(Res::getInstance()->pictureEntry(Pic{2}), nullptr);
    EXPECT_EQ(Res::getInstance()->pictureEntry(Pic::None), nullptr);

    Res::getInstance()->initRes(Language::Default);
    EXPECT_EQ(Res::getString(Txt{0}), "Hello");
}

TEST(Res, DamagedPacksKeepWhatCameBefore) {
    const std::string two = textFile({"one", "two"});
    EXPECT_THAT(Res::unpackTexts(two.substr(0, two.size() - 1)), ElementsAre("one"));
    // The oversized text ends the reading, so "three" is lost although it is intact.
    EXPECT_THAT(Res::unpackTexts(textFile({"one", std::string(10'000, 'x'), "three"})), ElementsAre("one"));
    // Of 200 texts, no more than 127 are taken.
    EXPECT_EQ(Res::unpackTexts(textFile(std::vector<std::string>(200, "x"))).size(), 127U);
    EXPECT_THAT(Res::unpackTexts("..."), IsEmpty());

    // A length of 0, a length one below what the fields take, and a record missing its last byte:
    // none of them may add an entry or disturb the one before.
    for (const std::string& damaged : {indexRecord(0), indexRecord(18), indexRecord().substr(0, 18)}) {
        EXPECT_EQ(Res::unpackPictureIndex(indexRecord() + damaged).size(), 1U);
    }
}

TEST(Res, IdsAndPathsAgree) {
    EXPECT_EQ(Res::findIdx("skills/h1_skill.png"), Pic{345});
    EXPECT_EQ(Res::findIdx("Skills/h1_skill.png"), Pic::None);
    EXPECT_EQ(Res::findIdx(""), Pic::None);
    EXPECT_EQ(Res::getImg(Pic::VersusBacking), "wait/top_bg.png");
    EXPECT_EQ(Res::getImg(Pic::None), "");
    EXPECT_EQ(Res::getSound(Sfx::Click), "sound/click2.mp3");
    EXPECT_EQ(Res::getImg(itemPic(BattleItem::Fog)), "map/item_fog.png");
    // Types count from 0 and the icon files from 1, so type 10 belongs to 11.png.
    for (int type = 0; type <= 10; ++type) {
        EXPECT_EQ(Res::getImg(achievementPic(AchievementType{type}, true)),
                  engine::format("Achievement/icon_active/%d.png", type + 1));
    }
}
