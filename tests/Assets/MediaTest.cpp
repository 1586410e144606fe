// The built pictures, sounds and texts, as the game reads them.

#include <SDL.h>
#include <SDL_mixer.h>

#include <set>

#include "Base/StringUtil.h"
#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "ParserData/Res.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using BuiltMedia = GameTest;

/// The values of one of the id enums. They are read from the header, so that a new name is covered at once.
template <class Id>
std::set<Id> namedIds(const std::string& enumName) {
    const std::string header = files().read(CORVATIDE_SOURCE_DIR "/Classes/ParserData/ResIds.h");
    const std::size_t begin = header.find("enum class " + enumName);
    const std::size_t end = header.find("};", begin);
    std::set<Id> ids;
    // Steps from one '=' to the next within the enum and reads the number up to the comma: "Name =
    // 12," hands " 12" to `toInt`. A name without an explicit value is not found, so the header
    // has to give each one its number.
    for (std::size_t at = header.find('=', begin); at < end; at = header.find('=', at + 1)) {
        ids.insert(Id{StringUtil::toInt(header.substr(at + 1, header.find(',', at) - at))});
    }
    // When the enum is not in the header, `begin` and `end` are both npos and the loop never runs.
    // Without this check, the tests that walk the ids would pass with too little to look at.
    EXPECT_FALSE(ids.empty()) << enumName;
    return ids;
}

// Joins the ids named in the enum with those that the game works out from an index, which need not
// have a name of their own. The set drops the repeats.
std::set<Pic> picturesInUse() {
    std::set<Pic> pictures = namedIds<Pic>("Pic");
    // Taken out before the loop, so a helper that answers `None` for some index puts it back and
    // the decoding test sees it.
    pictures.erase(Pic::None);
    // No run is longer than the achievements', and each of these stops at the end of its own.
    for (int i = 0; i <= static_cast<int>(AchievementType::BestAttack); ++i) {
        pictures.insert({heroCardPic(i), smallCardPic(i), worldMapPic(i), battleGroundPic(i), shopGoldPic(i),
                         shopManaPic(i), shopItemPic(BattleItem{i}),
                         achievementPic(AchievementType{i}, false),
                         achievementPic(AchievementType{i}, true)});
    }
    return pictures;
}

std::vector<std::string> textsShown() {
    std::set<Txt> ids = namedIds<Txt>("Txt");
    for (int item = 0; item < kBattleItemCount; ++item) ids.insert(itemHelpTxt(BattleItem{item}));

    std::vector<std::string> texts;
    for (const Txt id : ids) {
        // `emplace_back` returns the stored text, so one line both keeps it and checks that it is
        // not empty.
        EXPECT_NE(texts.emplace_back(Res::getString(id)), "") << "text " << static_cast<int>(id);
    }
    GameManager& manager = *GameManager::Instance();
    for (int i = 0; i < kHeroCount; ++i) {
        for (const Hero* fighter : {manager.getHero(i), manager.getBoss(i)})
            texts.insert(texts.end(), {fighter->name, fighter->getDes()});
    }
    for (int level = 0; level < kLevelCount; ++level) texts.push_back(manager.getLevelMap(level)->getDes());
    for (const InfoAchievement& goal : MissionManager::getInstance()->achievements())
        texts.insert(texts.end(), {goal.name, goal.getDes()});
    for (const InfoMission& goal : MissionManager::getInstance()->missions()) texts.push_back(goal.getDes());
    return texts;
}

TEST_F(BuiltMedia, EveryPictureInUseDecodes) {
    // A game that draws nothing reads no further than a picture's size.
    game.setup.draws = true;
    game.launch();
    std::set<int> headerTypes;
    for (const Pic picture : picturesInUse()) {
        EXPECT_NE(MySprite::getTexttureCacle(picture), nullptr) << Res::getImg(picture);
        // Null for a picture that has no entry; such a picture is still decoded above but adds no
        // header type.
        const DataResZip* entry = Res::getInstance()->pictureEntry(picture);
        if (entry && entry->size > 0) headerTypes.insert(entry->headerType);
    }
    // Both header types must turn up and no third one, so the decoding above has gone through each
    // kind of entry.
    EXPECT_THAT(headerTypes, testing::ElementsAre(1, 2));
    EXPECT_TRUE(ParticleConfig::load("conf/Particles/SmallSun.plist").texture);
}

TEST_F(BuiltMedia, EveryTextCanBeSetInEveryFont) {
    game.launch();
    for (const Language language : {Language::Default, Language::Vietnamese}) {
        // The texts are gathered after this call, inside the loop, so that they come in the
        // language just set.
        Res::getInstance()->initRes(language);
        for (const std::string& text : textsShown()) {
            for (const char* path : {ui::kFontBold, ui::kFontMedium, ui::kFontRegular}) {
                // Starts with the whole text and strikes out each character the font can draw.
                // Glyph index 0 is a font's mark for a missing character, and a line break needs
                // no glyph. What remains is printed by the assertion, so a failure names the very
                // characters that are lacking.
                std::u32string lacking = decodeUtf8(text);
                std::erase_if(lacking, [font = Font::load(path)](char32_t character) {
                    return character == '\n' || font->glyph(character).index != 0;
                });
                ASSERT_EQ(encodeUtf8(lacking), "") << path << ": " << text;
            }
        }
    }
}

TEST_F(BuiltMedia, EverySoundDecodesAndTheMusicRunsHalfAMinute) {
    constexpr int kSamplesPerSecond = 44100;
    game.boot();
    // The override priority wins even over a driver set in the environment, so the test needs no
    // sound card.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Allowing no changes (the last 0) fixes the format at one channel of 16 bits. Loaded sounds
    // are converted to it, and the length worked out below depends on that.
    ASSERT_EQ(Mix_OpenAudioDevice(kSamplesPerSecond, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();

    for (int id = 0; id < kSoundCount; ++id) {
        const Sfx sound{id};
        const std::string path = files().fullPath(Res::getFullPathSound(sound));
        // Freed at the end of each round, so no chunk is left when the mixer closes.
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> decoded(Mix_LoadWAV(path.c_str()),
                                                                       Mix_FreeChunk);
        // Bytes to samples to seconds: 88200 bytes are 44100 samples, or one second. A sound that
        // does not decode counts as 0 seconds and fails either limit.
        const double seconds = decoded ? 1.0 * decoded->alen / sizeof(Sint16) / kSamplesPerSecond : 0;
        EXPECT_GE(seconds, sound == Sfx::BattleMusic || sound == Sfx::MenuMusic ? 30 : 0.02) << path;
    }
    Mix_CloseAudio();
    Mix_Quit();
}

}  // namespace
