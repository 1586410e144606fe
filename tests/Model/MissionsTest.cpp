/*
 * Exercises the daily missions with their chests, and the lasting achievements, through
 * MissionManager. The day's date and its dash-separated mission types lie in the store; a test
 * presets them with startDayWith or lets the manager draw them, then adds progress and claims
 * gifts. After a restart only what was saved can be seen, and pass moves the clock to reach
 * another date.
 */
#include <climits>
#include <set>

#include "Model/ModelTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

class Missions : public ModelTest {
protected:
    static std::vector<int> todaysTypes() {
        std::vector<int> types;
        for (const InfoMission& mission : goals().getListDailyMission())
            types.push_back(static_cast<int>(mission.type));
        return types;
    }

    // Fixes the day's missions in place of a random draw. Both keys must be written before the
    // restart that reads them, and the date must be the test clock's own day, or the list would be
    // replaced.
    void startDayWith(const char* types) {
        store().setString("time_get_daily_mission", "0124-11-31");
        store().setString("key_mission_today", types);
        restart();
    }
};

TEST_F(Missions, FiveDifferentOnesAreDrawnAndSurviveARestart) {
    goals().addInfoMission(MissionType::BattlesWon, 1);
    const std::vector<int> drawn = todaysTypes();
    ASSERT_EQ(std::set(drawn.begin(), drawn.end()).size(), 5U);
    EXPECT_EQ(store().getString("key_mission_today"),
              engine::format("%d-%d-%d-%d-%d-", drawn[0], drawn[1], drawn[2], drawn[3], drawn[4]));

    restart();
    EXPECT_EQ(todaysTypes(), drawn);
    EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 1);
}

TEST_F(Missions, AMissionStopsAtItsTargetAndPaysOnce) {
    startDayWith("0-1-2-4-6-");
    goals().addInfoMission(MissionType::HeroLevelUps, 2);
    EXPECT_TRUE(goals().checkMission(MissionType::HeroLevelUps));
    EXPECT_FALSE(goals().checkNotiMission());

    // The target is 2, so the third win is dropped. Progress counts one finished mission, although
    // the level-ups above are complete too.
    for (int i = 0; i < 3; ++i) goals().addInfoMission(MissionType::BattlesWon, 1);
    EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 2);
    EXPECT_EQ(goals().getProgressGift(), 1);
    EXPECT_TRUE(goals().checkNotiMission());

    // Everything is claimed twice, and the totals below hold a single payment of each.
    for (int i = 0; i < 2; ++i) {
        goals().recvGiftMission(MissionType::BattlesWon);
        goals().recvProgressGift(0);
    }
    goals().recvProgressGift(1);
    EXPECT_EQ(std::pair(game().getGold(), game().getGem()), std::pair(90, 1));
    EXPECT_FALSE(goals().checkNotiMission());
}

TEST_F(Missions, AChestWithinReachCallsUntilItIsOpened) {
    startDayWith("0-1-2-4-6-");
    goals().addInfoMission(MissionType::BattlesWon, 2);
    goals().recvGiftMission(MissionType::BattlesWon);
    // The mission's own gift is already taken, so the notice can come only from the chest.
    EXPECT_TRUE(goals().checkNotiMission());
    goals().recvProgressGift(0);
    EXPECT_FALSE(goals().checkNotiMission());
}

TEST_F(Missions, AnyOtherDateStartsEverythingOver) {
    // Twelve hours on is the next date, and 48 hours back is an earlier one, as when a device's
    // clock is set back. Any differing date resets the day, not just a later one.
    for (const auto change : {12h, -48h}) {
        goals().addInfoMission(MissionType::BattlesWon, 2);
        goals().recvGiftMission(MissionType::BattlesWon);
        goals().recvProgressGift(0);
        ASSERT_TRUE(goals().checkProgressGift("cg0"));

        pass(change);
        restart();
        goals().addInfoMission(MissionType::BattlesWon, 1);
        EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 1);
        EXPECT_FALSE(goals().checkGiftMission(MissionType::BattlesWon));
        EXPECT_FALSE(goals().checkProgressGift("cg0"));
    }
}

TEST_F(Missions, ADayThatBeginsWhileTheGameRunsCountsForItselfAtOnce) {
    goals().addInfoMission(MissionType::BattlesWon, 1);
    goals().recvGiftMission(MissionType::BattlesWon);
    pass(24h);
    const std::string yesterday = store().getString("time_get_daily_mission");

    // No restart comes before these wins, so the first one has to notice the new date. It must
    // reset the day before counting itself, or the value would be 1.
    for (int win = 0; win < 2; ++win) goals().addInfoMission(MissionType::BattlesWon, 1);
    EXPECT_NE(store().getString("time_get_daily_mission"), yesterday);
    EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 2);
    const std::vector<int> drawn = todaysTypes();

    restart();
    EXPECT_EQ(todaysTypes(), drawn);
    EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 2) << "the new day's wins are kept";
    EXPECT_FALSE(goals().checkGiftMission(MissionType::BattlesWon)) << "yesterday's claim is not today's";
}

TEST_F(Missions, TypesWithoutARecordDoNoHarm) {
    startDayWith("6-99-4-5-1-");
    // 99 and 5 have no record and are dropped. The rest keep their order as 6, 4, 1, and the two
    // gaps are filled with the lowest unused types, 0 and 2.
    EXPECT_THAT(todaysTypes(), ElementsAre(6, 4, 1, 0, 2));

    // Comparing the whole store also catches a stray key written for an unknown type.
    const auto before = store().values();
    goals().addInfoMission(MissionType{5}, 1);
    goals().recvGiftMission(MissionType{5});
    goals().addInfoAchievement(AchievementType::BattlesLost, 1);
    goals().recvGiftAchievement(AchievementType::BattlesLost);
    EXPECT_EQ(store().values(), before);
    EXPECT_FALSE(goals().checkAchievement(AchievementType::BattlesLost));
    EXPECT_FALSE(goals().checkAchievement(AchievementType{11}));
}

TEST_F(Missions, TheNewestLevelCountsAsPassedOnceItHasAStar) {
    constexpr auto kType = AchievementType::LevelsPassedLow;
    // This opens level 4, so levels 0 to 3 count as passed, which makes 4. The star set on level 4
    // below adds the one still needed.
    game().unlockMapLevel(3);
    EXPECT_EQ(goals().getValueAchievement(kType), 4);
    EXPECT_FALSE(goals().checkNotiAchievement());
    game().setStarMaplevel(4, 1);
    EXPECT_TRUE(goals().checkNotiAchievement());

    goals().recvGiftAchievement(kType);
    restart();
    goals().recvGiftAchievement(kType);
    EXPECT_EQ(game().getGem(), 50);
    EXPECT_FALSE(goals().checkNotiAchievement());
}

TEST_F(Missions, TheBestAttackIgnoresLockedHeroes) {
    // Raised while still locked, so the best stays at 100 until the unlocking below, which alone
    // completes the achievement.
    game().setHeroLevel(3, 2);
    EXPECT_EQ(goals().getValueAchievement(AchievementType::BestAttack), 100);
    game().unlockHeroBuyInapp(3);
    EXPECT_TRUE(goals().checkAchievement(AchievementType::BestAttack));
}

TEST_F(Missions, AnAchievementsCounterSaturatesAndThenStays) {
    constexpr auto kType = AchievementType::StarsEarned;
    goals().addInfoAchievement(kType, 9);
    // 9 + INT_MAX would overflow an int, so the sum stops at INT_MAX. The later set to 1 must not
    // lower it.
    goals().addInfoAchievement(kType, INT_MAX);
    goals().setInfoAchievement(kType, 1);
    EXPECT_EQ(store().getInt("a3"), INT_MAX);
}
