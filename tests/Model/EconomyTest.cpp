/*
 * Checks the player's balances, rewards, mana and level progress against both the rules object and
 * the stored values. Restarting within a test shows what survives through the store, and a movable
 * clock stands in for real waiting. The mana calculation is also tested on its own with fixed
 * times.
 */
#include <climits>

#include "Model/Mana.h"
#include "Model/ModelTest.h"

using namespace std::chrono_literals;

using Economy = ModelTest;

TEST_F(Economy, BalancesNeitherGoNegativeNorWrapRound) {
    const std::pair<const char*, std::function<bool(int)>> balances[] = {
        {"mem_mgold", [](int n) { return game().addGold(n); }},
        {"mem_mgems", [](int n) { return game().addGem(n); }},
        {"mem_item_3", [](int n) { return game().AddItem(n, BattleItem::Fog); }},
        {"mem_card_6", [](int n) { return game().AddCard(n, 6); }},
        {"mem_xpp", [](int n) { return game()._addXp(n); }},
    };
    for (const auto& [key, add] : balances) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(add(10));
        // A refused withdrawal changes nothing, so the following -10 still brings the balance to
        // exactly 0. The default of -1 in the check tells a stored 0 from a missing key.
        EXPECT_FALSE(add(-11));
        EXPECT_FALSE(add(INT_MIN));
        EXPECT_TRUE(add(-10));
        EXPECT_EQ(store().getInt(key, -1), 0);
        EXPECT_TRUE(add(INT_MAX - 1));
        // INT_MAX - 1 + 5 would overflow. The balance stops at INT_MAX and the call still reports
        // success.
        EXPECT_TRUE(add(5));
        restart();
        EXPECT_EQ(store().getInt(key), INT_MAX);
    }
    EXPECT_EQ(player.gold, INT_MAX);
}

TEST_F(Economy, RewardsAreCreditedByKind) {
    game().grant({"", RewardKind::Gold, -1, 1});
    game().grant({"", RewardKind::Gem, -1, 2});
    game().grant({"", RewardKind::Item, 1, 3});
    game().grant({"", RewardKind::Card, 4, 4});
    game().grant({"", RewardKind::Experience, -1, 5});
    // An item reward without an item index must be dropped, not stored under a key ending in -1.
    game().grant({"", RewardKind::Item, -1, 6});
    EXPECT_EQ(std::tuple(game().getGold(), game().getGem(), game().getItem(BattleItem::Health),
                         game().getCard(4), game().getxp()),
              std::tuple(1, 2, 3, 4, 5));
    EXPECT_FALSE(store().has("mem_item_-1"));
}

TEST(ManaPool, Refill) {
    constexpr int kNow = 1'700'000'000;
    // A point takes 180 seconds and 50 is full. A clock of -1 means that no refill is running.
    // With 47 points and 400 seconds gone, two points are added, the clock moves to now, and 2 *
    // 180 - 400 = -40 is returned. Points above 50 are left alone, a clock ahead of now adds none,
    // and INT_MIN checks that the elapsed time does not overflow.
    const struct {
        ManaPool before, after;
        int countdown;
    } cases[] = {
        {{0, -1}, {50, -1}, -1},
        {{45, kNow - 10}, {45, kNow - 10}, 170},
        {{49, kNow - 179}, {49, kNow - 179}, 1},
        {{49, kNow - 180}, {50, -1}, -1},
        {{47, kNow - 400}, {49, kNow}, -40},
        {{49, kNow}, {49, kNow}, 0},
        {{55, kNow - 900}, {55, kNow - 900}, -1},
        {{10, kNow + 1000}, {10, kNow + 1000}, 100},
        {{10, INT_MIN}, {50, -1}, -1},
    };
    // The pool is copied out of the constant table because refill changes it in place.
    for (auto [pool, after, countdown] : cases) {
        SCOPED_TRACE(testing::Message() << pool.points << " since " << pool.clock);
        EXPECT_EQ(pool.refill(kNow), countdown);
        EXPECT_EQ(pool, after);
    }
}

TEST_F(Economy, ManaRefillsWhileTheGameIsClosedButNotWhenTheClockGoesBack) {
    EXPECT_EQ(game().getMana(), 50);
    EXPECT_FALSE(game().addMana(-51));
    EXPECT_TRUE(game().addMana(-20));
    pass(10s);
    EXPECT_EQ(game().getTimeCountMana(), 170);

    // Together with the 10 seconds before, 550 have passed, which is three full points: 30 becomes
    // 33.
    pass(9min);
    restart();
    EXPECT_EQ(game().getMana(), 33);
    pass(-5h);
    EXPECT_EQ(game().getMana(), 33);

    // Mana given directly may exceed the refill limit of 50, and the stored clock goes back to -1
    // as nothing is left to refill.
    EXPECT_TRUE(game().addMana(INT_MAX));
    EXPECT_EQ(store().getInt("mem_mama"), INT_MAX);
    EXPECT_EQ(store().getInt("key_save_last_second"), -1);
}

TEST_F(Economy, LevelsUnlockForwardAndStarsNeverFall) {
    // Finishing index 9 stores 10, the next level. Index 3 would lower that, and 69 is the last
    // index with nothing after it, so neither changes it.
    game().unlockMapLevel(9);
    game().unlockMapLevel(3);
    game().unlockMapLevel(69);
    EXPECT_EQ(store().getInt("mem_level_unlock"), 10);

    // Only improvements count: 1, then 2 more, then nothing twice. That makes 3 stars earned and
    // one level with three stars, although three were reached twice.
    for (const int stars : {1, 3, 2, 3}) game().setStarMaplevel(5, stars);
    EXPECT_EQ(store().getInt("mem_star_level5"), 3);
    EXPECT_EQ(goals().getValueAchievement(AchievementType::StarsEarned), 3);
    EXPECT_EQ(goals().getValueAchievement(AchievementType::ThreeStarLevels), 1);
}
