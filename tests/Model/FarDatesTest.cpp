/*
 * Runs the features that depend on the date or the clock with the time held far in the future.
 * Each is used once, then checked after a restart on the same day and again after midnight, so a
 * date cut short in storage would show up as a gift, turn or mission in the wrong state.
 */
#include "Model/ModelTest.h"

using namespace std::chrono_literals;

// Past the end of a 32-bit time_t (2038), and of an unsigned one (February 2106), on every processor.
class FarDates : public ModelTest, public testing::WithParamInterface<std::int64_t> {};

TEST_P(FarDates, TheDaysGiftsWheelMissionsAndManaAreStoredAndReadBack) {
    // The clock is held in milliseconds while the parameter is in seconds. The later value,
    // 4,296,888,000, is above 4,294,967,295, so 32 bits would wrap it round to January 1970.
    engine::clock::hold(GetParam() * 1000);
    const StoredDate today = StoredDate::today();
    const std::tm utc = engine::clock::utcFields(GetParam());
    // Stored dates follow the conventions of tm: years since 1900 and months from zero, so March
    // is 2 and 2040 is 140.
    ASSERT_EQ(std::tuple(today.year, today.month, today.day), std::tuple(utc.tm_year, 2, 1));

    ASSERT_TRUE(game().isRcvDailygift());
    game().rcvDailyGift();
    game().subTurnSpin();
    goals().addInfoMission(MissionType::BattlesWon, 1);
    const auto missions = goals().getListDailyMission().size();
    ASSERT_TRUE(game().addMana(-20));
    pass(10s);
    EXPECT_EQ(store().getString("mem_datedailygift"), today.dayFirst());
    EXPECT_EQ(store().getString("save_times_spin"), today.yearFirst());
    EXPECT_EQ(store().getString("time_get_daily_mission"), today.yearFirst());

    restart();
    EXPECT_FALSE(game().isRcvDailygift());
    EXPECT_EQ(game().getTurnSpin(), 0);
    EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 1);
    EXPECT_EQ(goals().getListDailyMission().size(), missions);
    EXPECT_EQ(game().getTimeCountMana(), 170);

    // Noon plus 10 seconds and 12 hours is just past midnight. That is also time for 240 points of
    // mana, far more than the 20 missing.
    pass(12h);
    restart();
    EXPECT_TRUE(game().isRcvDailygift());
    EXPECT_EQ(game().getTurnSpin(), 1);
    // The count starts again with the new day, so this gives 1 and not 2.
    goals().addInfoMission(MissionType::BattlesWon, 1);
    EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 1);
    EXPECT_EQ(game().getMana(), 50);
}

// Noon on 1 March 2040 and 2106, UTC.
INSTANTIATE_TEST_SUITE_P(Years, FarDates, testing::Values(2'214'216'000, 4'296'888'000),
                         [](const auto& info) { return info.index == 0 ? "In2040" : "In2106"; });
