// Settling a finished battle and buying from the shop, without any popup.

#include "Model/BattleSettlement.h"
#include "Model/ModelTest.h"
#include "Model/ShopGoods.h"

using testing::ElementsAre;

namespace {

// The arguments come in another order than the fields: the id is stored before the amount, so
// reward(RewardKind::Item, 2, 1) is two of item 1. An id left out becomes -1.
Item4Play reward(RewardKind kind, int amount, int id = -1) {
    return {"", kind, id, amount};
}

Item4Play pieces(int colour, int amount) {
    return reward(RewardKind::Pieces, amount, colour);
}

/// The achievements that battles count.
constexpr char kAchievements[] = R"({"achievement": [
  {"type": 3, "value": 9, "key": "a3", "key_gift": "ag3", "name": "", "desvn": "", "des": "", "gift_gold": 0, "gift_gem": 0},
  {"type": 5, "value": 9, "key": "a5", "key_gift": "ag5", "name": "", "desvn": "", "des": "", "gift_gold": 0, "gift_gem": 0},
  {"type": 8, "value": 9, "key": "a8", "key_gift": "ag8", "name": "", "desvn": "", "des": "", "gift_gold": 0, "gift_gem": 0},
  {"type": 9, "value": 9, "key": "a9", "key_gift": "ag9", "name": "", "desvn": "", "des": "", "gift_gold": 0, "gift_gem": 0}]})";

// Sets up level 0 once per test, so a test starts with nothing won. The battles settled within one
// test add up, and the expected numbers depend on their order.
class Settlement : public ModelTest {
protected:
    Settlement() {
        putAsset("conf/achievement.json", kAchievements);
        LevelMap& map = *game().getLevelMap(0);
        // The last two rewards cannot be paid: a card with amount 0 and an item with id -1. The
        // result still lists them, which with the experience row makes the five rows that the
        // first test counts.
        map.firstRewards = {reward(RewardKind::Gold, 150), reward(RewardKind::Item, 2, 1),
                            reward(RewardKind::Card, 0, 4), reward(RewardKind::Item, 9, -1)};
        map.replayRewards = {reward(RewardKind::Gem, 3)};
        // Five pieces of colour 0 and a time of at most 60 seconds are worth one star each, on top
        // of the star for winning.
        map.starTargets = {pieces(0, 5)};
        map.starTime = 60;
    }

    // The real settlement runs here, so even a call whose result is dropped pays rewards and moves
    // counters.
    static BattleResult win(int seconds, std::vector<Item4Play> collected = {}, int experience = 10) {
        return settleBattle({.end = BattleEnd::MapWin,
                             .level = 0,
                             .collected = std::move(collected),
                             .seconds = seconds,
                             .experience = experience});
    }

    // Compared as one tuple, so that a payment into the wrong place shows up too.
    static auto purse() {
        return std::tuple(game().getGold(), game().getGem(), game().getItem(BattleItem::Health),
                          game().getCard(4), game().getxp());
    }
};

TEST_F(Settlement, TheFirstWinOfTheNewestLevelPaysItsFirstRewardsAndLaterWinsTheOthers) {
    // Exactly 60 seconds still earns the time star, and exactly five pieces the target star.
    const BattleResult first = win(60, {pieces(0, 5)});
    EXPECT_EQ(first.stars, 3);
    EXPECT_EQ(first.goldEarned, 150);
    EXPECT_EQ(first.rewards.back(), reward(RewardKind::Experience, 10));
    EXPECT_EQ(first.rewards.size(), 5U) << "the row keeps what it cannot pay, so that its timing holds";
    EXPECT_EQ(purse(), std::tuple(150, 0, 2, 0, 10));
    EXPECT_EQ(game().getStarMaplevel(0), 3);
    EXPECT_EQ(game().getMaplevelUnlock(), 1);

    // The first win moved the newest level from 0 to 1, so level 0 now pays its replay reward of 3
    // gems. One second over the limit and no pieces leave 1 star.
    const BattleResult replay = win(61);
    EXPECT_EQ(replay.stars, 1);
    EXPECT_EQ(replay.goldEarned, 0);
    EXPECT_EQ(purse(), std::tuple(150, 3, 2, 0, 20));
    EXPECT_EQ(game().getStarMaplevel(0), 3) << "stars never fall";
}

TEST_F(Settlement, AWinCountsItsMissionsAchievementsAndRating) {
    // Five pieces in two entries, yet the drop counters below end at 2, not 5. Both wins are worth
    // one star, and the second adds none to the stars earned.
    win(99, {pieces(0, 1), pieces(2, 4)});
    win(99);
    EXPECT_EQ(goals().getValueMission(MissionType::BattlesWon), 2);
    EXPECT_EQ(goals().getValueMission(MissionType::DropsCollected), 2);
    EXPECT_EQ(goals().getValueAchievement(AchievementType::DropsCollected), 2);
    EXPECT_EQ(goals().getValueAchievement(AchievementType::StarsEarned), 1);
    EXPECT_EQ(store().getInt("a8"), 2) << "counted, though the map tells how many levels are passed";
    EXPECT_EQ(store().getInt("key_count_show_rate"), 2);
}

TEST_F(Settlement, TheResultTellsOfALevelGainedOnlyWhenOneWas) {
    // One point short of the next level, so the single point from the lost battle below completes
    // it.
    EXPECT_EQ(win(99, {}, game().getxpNeed4Level() - 1).levelUp, std::nullopt);
    EXPECT_EQ(settleBattle({.end = BattleEnd::MapLoss, .experience = 1}).levelUp, 1);
    EXPECT_EQ(game().getLevelPlayer(), 1);
    EXPECT_EQ(player.playerLevel, 1);
}

TEST_F(Settlement, TheOtherEndsPayOnlyExperienceAndTheVersusStake) {
    // The rows run in order on one game, so each purse is a running total: the tutorial leaves the
    // experience at 5, and the versus win pays twice the stake of 500.
    game().versus.stake = 500;
    const struct {
        BattleEnd end;
        int stars;
        int payout;
        std::tuple<int, int, int, int, int> purse;
    } cases[]{
        {BattleEnd::MapLoss, 0, 0, {0, 0, 0, 0, 5}},
        {BattleEnd::Tutorial, 3, 0, {0, 0, 0, 0, 5}},
        {BattleEnd::VersusLoss, 0, 0, {0, 0, 0, 0, 10}},
        {BattleEnd::VersusWin, 3, 1000, {1000, 0, 0, 0, 15}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.end));
        const BattleResult result =
            settleBattle({.end = each.end, .collected = {pieces(0, 9)}, .experience = 5});
        EXPECT_EQ(std::pair(result.stars, result.versusPayout), std::pair(each.stars, each.payout));
        EXPECT_EQ(purse(), each.purse);
    }
    EXPECT_EQ(game().getStarMaplevel(0), 0);
    EXPECT_EQ(game().getMaplevelUnlock(), 0);
    EXPECT_EQ(goals().getValueAchievement(AchievementType::BattlesLost), 1);
    EXPECT_EQ(goals().getValueMission(MissionType::VersusWon), 1);
    EXPECT_EQ(store().getInt("key_count_show_rate"), 1);
}

TEST_F(Settlement, TheBonusPaysTheRowsGoldAgain) {
    const BattleResult result = win(99);
    payGoldBonus(result);
    EXPECT_EQ(game().getGold(), 300);
}

TEST_F(ModelTest, GoodsAreBoughtWithTheirWholePriceOrNotAtAll) {
    const Goods& fog = itemGoods()[3];
    const Goods& mana = manaGoods().front();
    const Goods& gold = goldGoods().back();
    // The goods are picked by their place in the lists, so a reordered shop must stop the test
    // here, before anything is bought.
    ASSERT_EQ(std::tuple(fog.item, mana.currency, gold.forVideo()),
              std::tuple(BattleItem::Fog, Currency::Mana, true));

    game().addGem(fog.gemPrice - 1);
    EXPECT_FALSE(fog.buy());
    EXPECT_EQ(std::pair(game().getGem(), game().getItem(BattleItem::Fog)), std::pair(fog.gemPrice - 1, 0));

    // Supplies the one missing gem and the price of the mana, so two purchases must bring the gems
    // to exactly 0.
    game().addGem(1 + mana.gemPrice);
    EXPECT_TRUE(fog.buy());
    EXPECT_TRUE(mana.buy());
    gold.grant();
    EXPECT_EQ(
        std::tuple(game().getGem(), game().getItem(BattleItem::Fog), game().getMana(), game().getGold()),
        std::tuple(0, 5, 50 + 100, 100));
}

}  // namespace
