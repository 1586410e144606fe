/*
 * Checks the daily gift, the online gift, the prize wheel and the gift codes, largely by moving
 * the test clock and restarting the game. The day based features compare stored calendar dates,
 * while the online gift adds up the play time it is told about. Several tests move the clock
 * backwards to show that this earns nothing.
 */
#include "Model/ModelTest.h"

using namespace std::chrono_literals;

using Gifts = ModelTest;

TEST_F(Gifts, TheDailyGiftComesOncePerLaterDay) {
    EXPECT_TRUE(game().isRcvDailygift());
    game().rcvDailyGift();
    // Months count from zero and years from 1900, so this is 31 December 2024.
    EXPECT_EQ(store().getString("mem_datedailygift"), "31,11,0124");
    restart();
    EXPECT_FALSE(game().isRcvDailygift());
    pass(-48h);
    EXPECT_FALSE(game().isRcvDailygift());
    // The steps add up to -48 + 60 = 12 hours less a second, the last second before midnight. The
    // next day is 1 January, whose day and month are both smaller, so the year has to be compared
    // first.
    pass(60h - 1s);
    EXPECT_FALSE(game().isRcvDailygift());
    pass(1s);
    EXPECT_TRUE(game().isRcvDailygift());

    game().rcvDailyGift();
    EXPECT_EQ(std::tuple(game().getGold(), game().getGem(), game().getCard(3)), std::tuple(100, 5, 2));

    // A stored date this far ahead does not lock the player out of the gift.
    store().setString("mem_datedailygift", "1,1,9999");
    EXPECT_TRUE(game().isRcvDailygift());
}

TEST_F(Gifts, AStepTheListLacksGivesNothingAndTheRoundStartsOver) {
    // Step 6 is the last of the round and the sample list has no entry for it. The claim gives
    // nothing but still moves on to step 0, so the player is not stuck there.
    store().setInt("mem_curr_dai", 6);
    restart();
    game().rcvDailyGift();
    EXPECT_EQ(game().getGold(), 0);
    EXPECT_EQ(store().getInt("mem_curr_dai", -1), 0);
}

TEST_F(Gifts, TheOnlineGiftCountsPlayTimeOnly) {
    game().updateOnlineGift(180.5F);
    // An hour on the clock and a restart take nothing off the wait, which falls only with the time
    // passed to updateOnlineGift.
    pass(1h);
    restart();
    EXPECT_EQ(game().getStatusOnlineGift(), 120);
    game().updateOnlineGift(119.8F);
    EXPECT_EQ(game().getStatusOnlineGift(), 1);
    game().updateOnlineGift(0.15F);
    EXPECT_EQ(game().getStatusOnlineGift(), 0);
    game().updateOnlineGift(30);
    EXPECT_EQ(store().getInt("mem_counttimeOnline", -1), 0);

    game().rcvOnlineGift();
    restart();
    // The mana gift goes on top of a full pool, so 50 becomes 54. Claiming also moves to the next
    // step with its own wait of 300 seconds.
    EXPECT_EQ(std::tuple(game().getGold(), game().getGem(), game().getMana()), std::tuple(30, 2, 54));
    EXPECT_EQ(std::pair(game().getStatusOnlineGift(), game().onlineGiftStep()), std::pair(300, 1));
}

TEST_F(Gifts, TheWheelGivesOneTurnOnceTheDayOfTheLastIsOver) {
    EXPECT_EQ(game().getTurnSpin(), 1);
    EXPECT_FALSE(store().has("mem_my_spin"));
    game().subTurnSpin();
    EXPECT_EQ(store().getString("save_times_spin"), "0124-11-31");
    restart();
    EXPECT_EQ(game().getTurnSpin(), 0);
    pass(-24h);
    EXPECT_EQ(game().getTurnSpin(), 0);
    // Counted from the day of the last turn this is four days later, yet there is one turn, not
    // four, and asking again adds none.
    pass(24h * 5);
    EXPECT_EQ(game().getTurnSpin(), 1);
    EXPECT_EQ(game().getTurnSpin(), 1);
}

TEST_F(Gifts, ManyCodesCostNoSearchEach) {
    constexpr int kCodes = 100'000;
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < kCodes; ++i) game().pushGiftCode({engine::format("Code%d", i), true, i});
    // Each code carries its index as gold, so the amount proves that the right entry was found
    // among the 100,000.
    EXPECT_EQ(game().findGiftCode(engine::format("code%d", kCodes - 1))->gold, kCodes - 1);
    // Looking through all that came before, for each, took a good many seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 3s);
}

TEST_F(Gifts, ACodeIsFoundInAnyCaseUntilThatVeryCodeIsUsed) {
    const auto deliver = [] {
        for (const char* code : {"RAVENKING", "Raven", "king"}) game().pushGiftCode({code, true});
        // The first delivery of a code decides, so the active duplicate that follows does not
        // bring the inactive one back.
        game().pushGiftCode({"old", false});
        game().pushGiftCode({"old", true});
    };
    deliver();
    EXPECT_EQ(game().findGiftCode("old"), nullptr);
    EXPECT_NE(game().findGiftCode("ravenKing"), nullptr);
    game().addGiftCode("RAVENKING");
    EXPECT_EQ(store().getString("save_gift_code_rcv"), "ravenking;");

    restart();
    deliver();
    EXPECT_EQ(game().findGiftCode("RavenKing"), nullptr);
    // Both of these are parts of the stored "ravenking;", so a plain text search in that list
    // would wrongly report them as used.
    EXPECT_NE(game().findGiftCode("raven"), nullptr);
    EXPECT_NE(game().findGiftCode("king"), nullptr);
}

TEST_F(Gifts, AWheelTurnIsTakenUnlessFreeAndPaysTheSegmentsPrize) {
    EXPECT_EQ(game().takeWheelTurn(0, false).value, 0) << "a wheel without prizes turns for nothing";
    // A spin that cannot pay anything must not cost the day's turn.
    EXPECT_EQ(game().getTurnSpin(), 1);
    putAsset("conf/spin_gift.json", sample::kWheelPrizes);
    const SpinGift item = game().takeWheelTurn(1, false);
    EXPECT_EQ(std::tuple(item.type, item.value, item.subtype), std::tuple(PrizeType::Item, 1, 2));
    EXPECT_EQ(std::pair(game().getItem(BattleItem{2}), game().getTurnSpin()), std::pair(1, 0));

    // The second argument marks a free spin. It pays 10 mana on top of 50 although no turn is
    // left, and the count stays at 0 instead of going negative.
    game().takeWheelTurn(0, true);
    EXPECT_EQ(std::pair(game().getMana(), game().getTurnSpin()), std::pair(60, 0));
}
