/*
 * Opens the briefing shown before a level and follows the ways out of it: playing, going back,
 * watching a video for an item, or visiting the shop. Callbacks from the ad service decide how a
 * video ends, and the player's purse is compared afterwards to see what was really paid.
 */
#include "Dialog/DialogTest.h"
#include "Dialog/RewardCell.h"
#include "Dialog/SelectMapDialog.h"
#include "Dialog/ShopScreen.h"
#include "Dialog/SupportDialog.h"
#include "FBHelper/JavaCallbacks.h"

using namespace engine;
using namespace testing;

namespace {

class BriefingTest : public DialogTest {
protected:
    void open(int level) {
        SelectMapDialog::create(level, [this] { ++plays; })->show();
        game.step();
    }

    // Counts how often the briefing has started the level.
    int plays = 0;
};

TEST_F(BriefingTest, ShowsTheNextWinsRewardsTheTargetsAndTheItems) {
    start({.items = {11, 12, 13, 14, 15}});
    LevelMap& map = *state().getLevelMap(0);
    map.firstRewards = {{"", RewardKind::Gold, -1, 150},
                        {"", RewardKind::Gem, -1, 0},
                        {"", RewardKind::Card, 9, 4},
                        {"", RewardKind::Card, 1, 2}};
    map.replayRewards = {{"", RewardKind::Gold, -1, 60}};
    map.starTargets = {{"", RewardKind::Pieces, 3, 27}};
    map.starTime = 90;

    open(0);
    // Card rewards show their number, so the "2" belongs to hero 1. Of the five items owned, the
    // test looks for the first three.
    EXPECT_THAT(popupTexts(), IsSupersetOf({"Level 1", "150", "2", "27", "90 s", "11", "12", "13"}));
    // Neither the empty reward nor the unknown hero leaves a gap.
    EXPECT_THAT(game.visible<ItemReward>(), ElementsAre(Property(&Node::x, 200), Property(&Node::x, 280)));
    game.pressBack();
    EXPECT_EQ(plays, 0);

    // One star marks the level as won, so the replay reward of 60 replaces the first reward of
    // 150.
    state().setStarMaplevel(0, 1);
    open(0);
    EXPECT_THAT(popupTexts(), AllOf(Contains("60"), Not(Contains("150"))));
    // The second tap must not start the level again.
    doubleTap(game.labels("Play").at(0));
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(game.popup<SelectMapDialog>());
}

TEST_F(BriefingTest, AVideoAddsOneOfTheItemAndReturnsToTheBriefing) {
    start({.mana = 50, .items = {0, 0, 41, 0, 0}});
    open(0);
    game.tapPicture(Pic::ItemShield);
    EXPECT_TRUE(game.showsLabel(itemHelpTxt(BattleItem::Shield)));
    // Tapped twice but paid once: the shields go from 41 to 42.
    doubleTap(game.labels(Txt::WatchVideo).at(0));
    letVideoEnd();

    ASSERT_TRUE(game.popup<SelectMapDialog>());
    EXPECT_THAT(popupTexts(), Contains("42"));
    EXPECT_EQ(purseAfterRestart(), (Purse{0, 0, 50, {0, 0, 42, 0, 0}}));
}

TEST_F(BriefingTest, AFailedVideoSaysSoAndAnAbandonedOnePaysNothing) {
    // Takes over the request for a video, so that the test itself can report how it ended.
    game.java().answer(calls::ads::kShowGift);
    start();
    open(0);
    game.tapPicture(Pic::ItemMagic);
    game.tapLabel(Txt::WatchVideo);
    callbacks::onShowGift(-1, 0);
    game.step();
    EXPECT_TRUE(game.showsToast("Video Not Available!"));
    EXPECT_TRUE(game.popup<SupportDialog>());

    // Closed without a reward before it: the player returns to the briefing and the purse is
    // unchanged.
    callbacks::onShowGift(static_cast<int>(AdEvent::Closed), 0);
    game.step();
    EXPECT_TRUE(game.popup<SelectMapDialog>());
    EXPECT_EQ(purse(), Purse{.mana = 50});
}

TEST_F(BriefingTest, ShopLeadsToTheItemPageWithBothPopupsGone) {
    start({0, 50, 50});
    open(0);
    game.tapPicture(Pic::ItemMagic);
    game.tapLabel("Shop");
    game.tapPicture(shopItemPic(BattleItem::Magic));

    EXPECT_TRUE(game.isOn<ShopScreen>());
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(plays, 0);
    // The 50 gems have been spent on five of the item. The level was not started on the way.
    EXPECT_EQ(purse(), (Purse{0, 0, 50, {5, 0, 0, 0, 0}}));
}

}  // namespace
