/*
 * Checks which source a configuration record is taken from: the packaged asset, a downloaded copy
 * in the writable folder, or a default. Tests on the sample assets hand text to the cache
 * functions or write a copy straight to disk, then call restart so that the loading path reads it
 * back. The BuiltAssets fixture opens the real assets instead and checks that the records agree
 * with one another and with the counts the program relies on. Both kinds of test look in the log
 * for parse errors.
 */
#include <chrono>
#include <filesystem>

#include "Model/ModelTest.h"
#include "ParserData/Res.h"

using engine::files;
using testing::HasSubstr;
using testing::Not;

using Loading = ModelTest;

TEST_F(Loading, ADownloadRefillsItsRecordAtOnceAndAtLaterStarts) {
    game().unlockHeroBuyInapp(2);
    game().setHeroLevel(2, 1);
    // Taken before the download and read after it, so the record has to be refilled in place. The
    // attack becomes 222 through the old pointer, while the player's own level and unlocking stay.
    const Hero* hero = game().getHero(2);
    const std::string newer = edited(sample::kHero, "111", "222");
    cacheHeroConfig(2, newer);
    cacheBossConfig(0, edited(sample::kBoss, "Ogre", "Troll"));
    // The sample assets hold no file for this level, so the 90 seconds found after the restart can
    // come only from the cached copy.
    cacheLevelConfig(69, sample::kLevel);
    EXPECT_EQ(std::tuple(hero->levels.at(1).attack, hero->level, hero->locked), std::tuple(222, 1, false));
    // Heroes are indexed from 0 but their files are numbered from 1, so hero 2 is kept in
    // hero_c_3.json.
    EXPECT_EQ(files().read(files().writablePath() + "hero_c_3.json"), newer);

    restart();
    EXPECT_EQ(game().getAttchHero(2), 222);
    EXPECT_EQ(game().getBoss(0)->name, "Troll");
    EXPECT_EQ(game().getLevelMap(69)->starTime, 90);
}

TEST_F(Loading, ABrokenDownloadChangesNothingAndABrokenCopyGivesWayToTheAsset) {
    cacheHeroConfig(2, edited(sample::kHero, "Wren", "Rook"));
    cacheHeroConfig(2, "<html>Sign in to this network</html>");
    // Valid JSON, but with text where a number belongs. It also carries the name Wren, so finding
    // Rook afterwards shows that nothing of it was taken.
    cacheHeroConfig(2, edited(sample::kHero, R"("blood": 2000)", R"("blood": "2000")"));
    EXPECT_EQ(game().getHero(2)->name, "Rook");
    // Written past the cache function, which refuses broken text, to leave a cut-off copy on disk
    // as the next start finds it.
    files().write(files().writablePath() + "level_c_3.json", R"({"id": 9, "bo)");

    restart();
    EXPECT_EQ(game().getHero(2)->name, "Rook");
    EXPECT_EQ(game().getLevelMap(2)->starTime, 90);
}

TEST_F(Loading, ADownloadHoldingANumberOutOfItsRangeIsRefusedWholeAndNamed) {
    logged.clear();
    // The new name is valid and only the count is not. Wren and the count of 5 must both remain,
    // because a record is never taken in part.
    cacheHeroConfig(2,
                    edited(edited(sample::kHero, "Wren", "Rook"), R"("card_num": 5)", R"("card_num": -100)"));
    EXPECT_EQ(game().getHero(2)->name, "Wren");
    EXPECT_EQ(game().getHero(2)->rankStep(1).cards.count, 5);
    EXPECT_FALSE(files().exists(files().writablePath() + "hero_c_3.json"));
    EXPECT_EQ(logged, "Parse Err: \"card_num\" is out of range in the download for hero_c_3.json\n");

    // As a copy kept by an earlier version would.
    files().write(files().writablePath() + "level_c_3.json",
                  edited(sample::kLevel, R"("time": 90)", R"("time": 0)"));
    restart();
    EXPECT_EQ(game().getLevelMap(2)->starTime, 90);
    EXPECT_THAT(logged, HasSubstr("Parse Err: \"time\" is out of range in level_c_3.json\n"));
}

TEST_F(Loading, ACachedDownloadTooLargeToBeOneGivesWayToTheAssetAtOnce) {
    // Whole and valid, but for its padding past the bound of any read.
    std::string padded = edited(sample::kHero, "Wren", "Rook");
    // One byte over the bound. Trailing spaces leave the JSON valid, so size alone can be the
    // reason for refusing it.
    padded.resize(engine::Files::kLargestRead + 1, ' ');
    files().write(files().writablePath() + "hero_c_3.json", padded);
    files().write(files().writablePath() + "level_c_3.json", sample::kLevel);
    // Stretches the file to 64 GiB, so its size has to be checked before its contents are read.
    // Reading it all would not fit in the two seconds allowed below.
    std::filesystem::resize_file(files().writablePath() + "level_c_3.json", std::uintmax_t{64} << 30);
    logged.clear();
    const auto started = std::chrono::steady_clock::now();
    restart();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(game().getHero(2)->name, "Wren");
    EXPECT_EQ(game().getLevelMap(2)->starTime, 90);
    EXPECT_THAT(logged, HasSubstr("hero_c_3.json is too large to read"));
    EXPECT_THAT(logged, HasSubstr("level_c_3.json is too large to read"));
}

TEST_F(Loading, DivisorsThatWouldBreakTheBattleGiveWayToTheirDefaults) {
    Tuning{.defenseDivisor = 0, .hpDivisor = -1, .bossFireTime = 1.5F, .attackMultiplier = 2}.save();
    restart();
    // FieldsAre follows the order of declaration and needs every field. The divisors 0 and -1 come
    // back as 300 and 2, while the saved 1.5 and the multiplier 2 are kept.
    EXPECT_THAT(game().tuning, testing::FieldsAre(300, 2, 1.5F, 1, 1, 2));
    store().setFloat("mem_play_subDe", 150);
    EXPECT_EQ(Tuning::load().defenseDivisor, 150);
}

TEST_F(Loading, AMissingLookDoesNotShiftTheOthers) {
    // Only the third boss has a look. It must stay at index 2 instead of closing up to index 0,
    // since looks are fetched by the boss's index.
    putAsset("conf/spine/boss/b3/b3.json", sample::kLook);
    restart();
    EXPECT_TRUE(game().bossLook(0).animations.empty());
    EXPECT_EQ(game().bossLook(2).animations.size(), 2U);
}

/// The assets that the build puts beside this program.
class BuiltAssets : public SavedStateTest {
protected:
    BuiltAssets() {
        // The path comes from the running program, not from the working directory, so the tests
        // can be started from anywhere on Linux.
        reopen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
        GameManager::Instance()->loadDataGame(&player_);
    }

    // An absent skill passes. For a present one the config pointer is tested before its picture,
    // so a missing link fails the check instead of crashing.
    static void expectLinked(const std::optional<SkillFireNode>& skill) {
        EXPECT_TRUE(!skill || (skill->config && skill->config->picture != Pic::None));
    }

    static void expectPlayable(const UIHeroConfig& look) {
        EXPECT_FALSE(look.normalAttack.empty());
        for (const auto* attack : {&look.normalAttack, &look.specialAttack}) {
            // Steps name their animation by text, so a misspelt name shows up only by searching
            // the look's own animations. The special attack may be empty.
            for (const FireNode& step : *attack) {
                EXPECT_THAT(look.animations,
                            testing::Contains(testing::Field(&AnimationHero::name, step.animation)));
                expectLinked(step.skill);
                if (!step.bullet) continue;
                EXPECT_TRUE(step.bullet->config && step.bullet->config->picture != Pic::None);
                expectLinked(step.bullet->skill);
            }
        }
    }

    // Runs after each test of the fixture, so it also covers what the constructor's load logged.
    void TearDown() override { EXPECT_THAT(logged, Not(HasSubstr("Parse Err"))); }

private:
    PlayerModel player_;
};

TEST_F(BuiltAssets, EveryBattleCanBeSetUp) {
    GameManager& game = *GameManager::Instance();
    for (int index = 0; index < kLevelCount; ++index) {
        const LevelMap& level = *game.getLevelMap(index);
        EXPECT_LE(level.bossLevel, game.getBoss(level.boss)->lastLevel()) << "level " << index;
    }
    for (int fighter = 0; fighter < kHeroCount; ++fighter) {
        SCOPED_TRACE(fighter);
        expectPlayable(game.heroLook(fighter));
        expectPlayable(game.bossLook(fighter));
    }
    // Without this an empty list would pass, as the loop below would have nothing to check.
    EXPECT_FALSE(game.recordedOpponents().empty());
    for (const DataPlayConfig& record : game.recordedOpponents()) {
        EXPECT_LE(record.heroLevel, game.getHero(record.hero)->lastLevel());
        EXPECT_LE(record.heroRank, game.getHero(record.hero)->lastRank());
    }
}

TEST_F(BuiltAssets, EveryListIsAsLongAsItsScreenExpects) {
    GameManager& game = *GameManager::Instance();
    EXPECT_EQ(std::ssize(game.dailyGifts()), kGiftStepCount);
    EXPECT_EQ(std::ssize(game.onlineGifts()), kGiftStepCount);
    EXPECT_EQ(std::ssize(game.wheelPrizes()), 10);
    EXPECT_EQ(std::ssize(game.mapPositions()), kLevelCount);
    EXPECT_NE(game.nextUser(), nullptr);

    MissionManager& goals = *MissionManager::getInstance();
    EXPECT_FALSE(goals.achievements().empty());
    EXPECT_FALSE(goals.chests().empty());
    EXPECT_EQ(std::ssize(goals.getListDailyMission()), MissionManager::kMissionsPerDay);
}

TEST_F(BuiltAssets, BothLanguagesHaveTheSameTextsAndEveryPictureAnEntry) {
    const auto textsPresent = [](Language language) {
        Res::getInstance()->initRes(language);
        // A translation that lost its number placeholder would come back without the 77.
        EXPECT_THAT(Res::getString(Txt::NextVideoIn, 77), HasSubstr("77"));
        std::vector<Txt> present;
        for (int id = 0; id < kTextCount; ++id) {
            if (!Res::getString(Txt{id}).empty()) present.push_back(Txt{id});
        }
        return present;
    };
    // Ids with a non-empty text are compared, not the wording. The check for one known text keeps
    // two empty lists from passing as equal.
    const std::vector<Txt> present = textsPresent(Language::Default);
    EXPECT_THAT(present, testing::Contains(Txt::GuideWellDone));
    EXPECT_EQ(textsPresent(Language::Vietnamese), present);
    EXPECT_NE(Res::getInstance()->pictureEntry(Pic{kPictureCount - 1}), nullptr);
}
