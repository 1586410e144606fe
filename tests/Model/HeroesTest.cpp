/*
 * Checks how heroes are unlocked, levelled and ranked, what each step costs, and how their stats
 * reach the player model. Funds are set to just below or exactly the price, so the remaining
 * balances show both the amount charged and that refused attempts cost nothing. Restarts and
 * direct writes to the store cover how saved values are read back.
 */
#include "Model/ModelTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using enum UpgradeResult;

using Heroes = ModelTest;

TEST_F(Heroes, UnlockingChargesOnce) {
    // The first hero counts as unlocked even if the store says otherwise.
    store().setInt("mem_status_lock_0", 1);
    game().addGold(999);
    game().addGem(40);
    game().AddCard(6, 2);
    EXPECT_EQ(game().unlockHeroBuyGold(0), AlreadyUnlocked);
    // This costs 500 of the 999 gold. The 499 left cannot pay for hero 2, and the refused attempt
    // by gems on hero 1 leaves all 40 for hero 3.
    EXPECT_EQ(game().unlockHeroBuyGold(1), Done);
    EXPECT_EQ(game().unlockHeroBuyGem(1), AlreadyUnlocked);
    EXPECT_EQ(game().unlockHeroBuyGold(2), CannotPay);
    EXPECT_EQ(game().unlockHeroBuyGem(3), Done);
    EXPECT_EQ(game().unlockHeroBuyCard(4), Done);
    EXPECT_EQ(game().unlockHeroBuyInapp(5), Done);

    restart();
    EXPECT_EQ(std::tuple(game().getGold(), game().getGem(), game().getCard(2)), std::tuple(499, 0, 0));
    for (int hero = 0; hero < kHeroCount; ++hero)
        EXPECT_EQ(game().getHero(hero)->locked, hero == 2 || hero == 6);
}

TEST_F(Heroes, LevelsCostTheNextStepsPriceUpToTheLast) {
    // The price is 260, so 259 is one short. The gem step then costs 9 of the 20, leaving 11.
    game().addGold(259);
    EXPECT_EQ(game().upherolevelByGold(1), CannotPay);
    game().addGold(1);
    EXPECT_EQ(game().upherolevelByGold(1), Done);
    game().addGem(20);
    EXPECT_EQ(game().upherolevelByGem(1), Done);
    EXPECT_EQ(game().upherolevelByGem(1), AtLimit);
    EXPECT_EQ(game().getGoldNeedUpLevel(1), 0);
    EXPECT_EQ(std::pair(game().getGold(), game().getGem()), std::pair(0, 11));

    // Level 2 is the last. Setting a lower level or one beyond the end is ignored, so the stored 2
    // stays.
    game().setHeroLevel(1, 1);
    game().setHeroLevel(1, 3);
    EXPECT_EQ(store().getInt("mem_level_hero_1"), 2);
}

TEST_F(Heroes, ARankIsPaidWithTheCardsItsStepNamesAndRaisesEveryStat) {
    EXPECT_EQ(game().getCardNeedUpRank(1), (Card{1, 3, 5}));
    // The step asks for 5 cards of hero 3. Nine cards of the hero being ranked do not help, and
    // they are still there afterwards.
    game().AddCard(9, 1);
    EXPECT_EQ(game().upherorank(1), CannotPay);
    game().AddCard(5, 3);
    EXPECT_EQ(game().upherorank(1), Done);
    EXPECT_EQ(game().upherorank(1), AtLimit);
    EXPECT_EQ(game().getCardNeedUpRank(1), Card{});
    EXPECT_EQ(std::pair(game().getCard(1), game().getCard(3)), std::pair(9, 0));

    EXPECT_THAT(game().heroStats(1), FieldsAre(125, 12.5, 1250));
    EXPECT_EQ(std::pair(game().getminAttchHero(1), game().getmaxbloodHero(1)), std::pair(100.F, 2000.F));
}

TEST_F(Heroes, StoredIndicesOutOfRangeAreBroughtIntoRangeButKept) {
    for (const char* key : {"mem_currHero", "mem_rank_hero_6", "mem_level_unlock", "mem_curr_dai"}) {
        // Indices too high become the last valid one and negative ones become 0. This happens on
        // reading, so the stored 500 remains as it was.
        store().setInt(key, 500);
    }
    for (const char* key : {"mem_level_hero_6", "mem_curr_onl"}) store().setInt(key, -4);
    restart();

    EXPECT_EQ(game().getCurrHero(), game().getHero(6));
    EXPECT_EQ(game().getAttchHero(6), 125);
    EXPECT_EQ(game().getHero(6)->rank, 1);
    EXPECT_EQ(store().getInt("mem_rank_hero_6"), 500);
    EXPECT_EQ(std::tuple(game().getMaplevelUnlock(), game().dailyGiftStep(), game().onlineGiftStep()),
              std::tuple(69, 6, 0));
}

TEST_F(Heroes, APlayerModelTakesWholeStats) {
    game().setHeroLevel(0, 1);
    game().setHeroRank(0, 1);
    // There is no hero 9, so the model ends up with hero 0 at that hero's level and rank.
    player.setCurrHero(9);
    EXPECT_EQ(std::tuple(player.hero, player.heroLevel, player.heroRank), std::tuple(0, 1, 1));
    EXPECT_EQ(std::tuple(player.baseAttack, player.baseDefense, player.baseHp), std::tuple(138, 15, 1500));
    EXPECT_EQ(player.attack, 138);

    player.setBoss(2, 40);
    EXPECT_EQ(std::tuple(player.heroLevel, player.attack, player.defense, player.hp),
              std::tuple(1, 45, 8, 5000));
}

TEST(PlayerModel, SortsItsSlotsWithTheirCounts) {
    using Ids = std::array<int, 3>;
    // Ids 0 to 2 come first in ascending order and empty slots, marked -1, follow them. Id 3 goes
    // behind even the empty ones, as the last case shows.
    const std::pair<Ids, Ids> cases[] = {
        {{2, 0, 1}, {0, 1, 2}}, {{-1, -1, 2}, {2, -1, -1}}, {{3, -1, 1}, {1, -1, 3}}};
    // The count is derived from the id, so a count left behind in its old slot would be noticed.
    const auto slot = [](int id) { return ItemSlot{BattleItem{id}, id * 10}; };
    for (const auto& [before, after] : cases) {
        PlayerModel model{.slots = {slot(before[0]), slot(before[1]), slot(before[2])}};
        model.sortItem();
        EXPECT_THAT(model.slots, ElementsAre(slot(after[0]), slot(after[1]), slot(after[2])));
    }
}
