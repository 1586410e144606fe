/*
 * Completes missions and achievements through the manager, then claims their gifts by tapping on
 * the achievements screen. What the player should own is worked out before the claim and compared
 * with the purse after it, often again after a restart to show that it was saved. Double taps and
 * taps on things not ready check that a gift is paid once.
 */
#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "Screen/AchievementScreen.h"
#include "Screen/MenuScreen.h"
#include "engine/ui/TableView.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using Purse = std::pair<int, int>;

class GoalsTest : public GameTest {
protected:
    static MissionManager& missions() { return *MissionManager::getInstance(); }
    static Purse purse() { return {GameManager::Instance()->getGold(), GameManager::Instance()->getGem()}; }
    // Adds the gifts to what is owned at the time of the call, so it has to be called before the
    // claim.
    static Purse purseWith(const Goal& goal) {
        Purse sum = purse();
        // Gold goes to the first figure, and any other kind of gift counts as gems.
        for (const Item4Play& gift : goal.gifts)
            (gift.kind == RewardKind::Gold ? sum.first : sum.second) += gift.amount;
        return sum;
    }

    /// Completes the day's first mission, and goes beyond its target.
    InfoMission startWithAMissionDone() {
        game.start();
        // A copy, so the test can still read the target and the gifts after the claim and the
        // restart.
        const InfoMission mission = missions().getListDailyMission().front();
        // Two beyond the target, so that a target of 5 must still read 5/5 on the screen and not
        // 7/5.
        missions().addInfoMission(mission.type, mission.target + 2);
        open();
        return mission;
    }

    void open() {
        game.tapPicture(Pic::MenuAchievements);
        game.settle();
    }

    void tapTwice(Pic picture) {
        // The place is looked up once, since the first tap may take the button away and the second
        // must hit the same spot.
        const Vec2 place = game.pictures(picture).at(0)->worldBounds().centre();
        game.tap(place);
        game.tap(place);
    }
};

TEST_F(GoalsTest, AMissionPaysOnceAndStaysClaimed) {
    const InfoMission mission = startWithAMissionDone();
    const Purse paid = purseWith(mission);
    EXPECT_TRUE(game.showsLabel(std::to_string(mission.target) + "/" + std::to_string(mission.target)));
    // The grey button belongs to a mission not yet done, and tapping it must pay nothing.
    game.tapPicture(Pic::ClaimButtonGrey);
    EXPECT_NE(purse(), paid);

    tapTwice(Pic::ClaimButton);
    EXPECT_EQ(purse(), paid);
    EXPECT_EQ(game.timesPlayed(Sfx::Coins), 1);
    EXPECT_THAT(game.texts(game.visible<CurrencyHeader>().at(0)),
                testing::Contains(std::to_string(paid.first)));

    game.restart();
    open();
    EXPECT_EQ(purse(), paid);
    EXPECT_TRUE(game.showsPicture(Pic::CheckSmall));
    EXPECT_FALSE(game.showsPicture(Pic::ClaimButton));
}

TEST_F(GoalsTest, AChestPaysOnceAndListsItsGiftsUntilTheNextTouch) {
    startWithAMissionDone();
    const Purse paid = purseWith(missions().chests().front());
    ASSERT_EQ(game.pictures(Pic::ChestReady).size(), 1U);
    // Both places are noted before any tap, because the pictures change once the chest is opened.
    const Vec2 chest = game.pictures(Pic::ChestReady).front()->worldBounds().centre();
    const Vec2 claim = game.pictures(Pic::ClaimButton).front()->worldBounds().centre();
    game.tapPicture(Pic::ChestClosed);
    EXPECT_FALSE(game.showsLabel(Txt::Rewards));

    game.tap(chest);
    EXPECT_TRUE(game.showsLabel(Txt::Rewards));
    // The claim button lies under the open panel: this touch closes the panel and must not reach
    // the button.
    game.tap(claim);
    EXPECT_FALSE(game.showsLabel(Txt::Rewards));
    game.tap(chest);
    EXPECT_EQ(purse(), paid) << "neither the button behind the panel nor the empty chest pays";

    game.restart();
    open();
    EXPECT_EQ(purse(), paid);
    EXPECT_TRUE(game.showsPicture(Pic::ChestEmptied));
}

TEST_F(GoalsTest, AnAchievementFarDownTheListIsJudgedByItsType) {
    game.start();
    // Done before the screen opens, and on an achievement low in the list, so that a row judged by
    // its place instead of its type would show up.
    missions().addInfoAchievement(AchievementType::DropsCollected, 1000);
    const Purse paid = purseWith(*missions().getAchievement(AchievementType::DropsCollected));
    open();
    const int clicks = game.timesPlayed(Sfx::Click);
    // The first tap changes to the tab of achievements; the second finds it already open.
    game.tap({525, 975});
    game.tap({525, 975});
    EXPECT_EQ(game.timesPlayed(Sfx::Click), clicks + 1) << "only a change of tab clicks";
    // The finished row is still out of view below, so no button is drawn yet.
    EXPECT_FALSE(game.showsPicture(Pic::ClaimButton));

    // Heights grow upwards, so dragging from 200 to 880 moves the list on to its later rows; the
    // wait after it lets it come to rest.
    for (int i = 0; i < 2; ++i) game.drag({200, 200}, {200, 880});
    game.run(3);
    EXPECT_TRUE(game.showsPicture(achievementPic(AchievementType::DropsCollected, true)));
    EXPECT_TRUE(game.showsPicture(achievementPic(AchievementType::BestAttack, false)));
    tapTwice(Pic::ClaimButton);
    // Had the claim sent the list back to its top, the checked row would be out of view.
    EXPECT_TRUE(game.showsPicture(Pic::CheckSmall)) << "the list stays where it was";
    game.restart();
    EXPECT_EQ(purse(), paid);
}

TEST_F(GoalsTest, TheLastAchievementScrollsFullyIntoView) {
    game.start();
    open();
    game.tap({525, 975});
    for (int i = 0; i < 3; ++i) game.drag({200, 200}, {200, 880});
    game.run(3);
    const float foot = game.visible<TableView>().at(0)->worldBounds().y;
    const auto rows = game.pictures(Pic::GiftRowTaken);
    // The lowest row has the smallest y. Its lower edge must not lie under the foot of the table,
    // or part of it would stay cut off.
    const Node* lowest = std::ranges::min(rows, {}, [](const Node* row) { return row->worldBounds().y; });
    EXPECT_GE(lowest->worldBounds().y, foot);
}

TEST_F(GoalsTest, MissionsSpeakThePlayersLanguageAndBackLeadsToTheMenu) {
    // Has to come before the game starts, which happens inside the helper called on the next line.
    game.setup.language = "vi";
    EXPECT_TRUE(game.showsLabel(startWithAMissionDone().desvn));
    game.pressBack();
    game.settle();
    // On this screen, back leads one step up and does not quit the game.
    EXPECT_FALSE(game.hasQuit());
    EXPECT_TRUE(game.isOn<MenuScreen>());
}

}  // namespace
