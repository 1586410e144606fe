// Spending on heroes: level-ups, unlocks, rank-ups, and the tutorials that lead to the first of them.

#include "Base/CommonDialog.h"
#include "Dialog/ShopList.h"
#include "Model/MissionManager.h"
#include "ParserData/Res.h"
#include "Screen/HeroScreenTest.h"
#include "Screen/UprankDia.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace journey;

namespace {

class HeroUpgradesTest : public HeroScreenTest {
protected:
    // Reads the mission's progress, which is kept apart from the hero's level: a refused purchase
    // can raise one without the other.
    static int levelUpsCounted() {
        return MissionManager::getInstance()->getValueMission(MissionType::HeroLevelUps);
    }
    // The sheet slides in, so it is given 0.3 seconds before a test taps on it.
    void openRankSheet() {
        game.tap(kRankButton);
        game.run(0.3F);
        ASSERT_TRUE(game.popup<UprankDia>()) << game.describe();
    }
    // Moving the clock on by a minute ends the wait between two videos, which would otherwise
    // refuse the tap. The second that follows lets the video finish and be counted.
    void watchVideo() {
        game.moveClock(60);
        game.tap(kLoneButton);
        game.run(1);
    }
    // Taps only when the guide's ring is showing inside the popup, as the guide may appear some
    // time after its screen.
    void followGuideTo(Pic button) {
        game.waitFor([&] { return game.popup() && !game.pictures(Pic::PointerRing1, game.popup()).empty(); });
        game.tapPicture(button);
    }
};

}  // namespace

TEST_F(HeroUpgradesTest, LevelUpsCostTheirPriceInEitherCurrencyAndLast) {
    open();
    // A copy, so the expected prices and health do not depend on what the purchases do to the
    // model.
    const std::vector<LevelHero> levels = model().getHero(0)->levels;
    // Enough gold for the first level-up with 7 left over, and exactly the gems for the second, so
    // both balances are known to the unit.
    setPurse(levels[1].goldUp + 7, levels[2].gemUp);

    game.tap(kGoldButton);
    EXPECT_TRUE(game.showsToast("Up level success!"));
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Level 2", "7"}));
    // The event carries the new level counted from zero: 1 for what the panel calls "Level 2",
    // then 2 for the next.
    EXPECT_TRUE(reported("uplv_h0_by_gold", 1));
    EXPECT_EQ(levelUpsCounted(), 1);
    EXPECT_EQ(game.timesPlayed(Sfx::UpgradeEffect), 1);
    game.run(1);
    EXPECT_EQ(game.timesPlayed(Sfx::UpgradeDone), 2);

    game.tap(kGemButton);
    EXPECT_TRUE(reported("uplv_h0_by_gem", 2));
    EXPECT_EQ(game.app().player().baseHp, levels[2].blood);

    // Starting again shows that the level and both balances were stored and not just held in
    // memory.
    game.restart();
    enter();
    EXPECT_TRUE(game.showsLabel("Level 3"));
    EXPECT_EQ(model().getGold(), 7);
    EXPECT_EQ(model().getGem(), 0);
}

TEST_F(HeroUpgradesTest, ALevelUpBeyondTheMapIsRefusedAndNotCounted) {
    save(keys::heroLevel(0), 5);
    open();
    const int required = model().getHero(0)->levels[6].levelRequire;
    // One level short of the requirement is refused, and reaching it exactly is enough, as the
    // second half shows.
    save(keys::kUnlockedLevel, required - 1);
    setPurse(99999, 0);
    game.tap(kGoldButton);
    EXPECT_TRUE(game.showsLabel(format("To up level of Hero, you must pass Level %d", required)));
    EXPECT_EQ(model().getGold(), 99999);
    EXPECT_EQ(levelUpsCounted(), 0);

    game.tapLabel("Close");
    // Saved while the screen is open: the requirement is looked up at the tap, so no restart is
    // needed.
    save(keys::kUnlockedLevel, required);
    game.tap(kGoldButton);
    EXPECT_EQ(model().getLevelHero(0), 6);
}

// Hero 0 is unlocked and hero 2 is not, so the same two buttons sell a level-up in the first two
// rows and an unlock in the last two. Five of each currency is too little for all four.
TEST_F(HeroUpgradesTest, EveryShortageSpendsNothingAndLeadsToItsShop) {
    struct Case {
        int hero;
        Vec2 button;
        const char* message;
        const char* caption;
    };
    open();
    setPurse(5, 5);
    for (const Case& c : {Case{0, kGoldButton, "You not enough golds to up level", "Buy Gold"},
                          {0, kGemButton, "You not enough gems to up level", "Buy Gem"},
                          {2, kGoldButton, "You not enough gold to unlock Hero", "Buy Gold"},
                          {2, kGemButton, "You need more gems to unlock this Hero", "Buy Gems"}}) {
        SCOPED_TRACE(c.message);
        turnTo(c.hero);
        game.tap(c.button);
        EXPECT_TRUE(game.showsLabel(c.message));
        game.tapLabel(c.caption);
        // Comparing both ways also makes sure that the other currency's shop did not open.
        EXPECT_EQ(game.popup<ShopListGold>() != nullptr, c.button == kGoldButton);
        EXPECT_EQ(game.popup<ShopListGem>() != nullptr, c.button == kGemButton);
        game.run(1);
        game.pressBack();
        // The shop has to be gone before the next round, or it would take the touches meant for
        // the carousel.
        game.waitFor([&] { return !game.popup(); });
    }
    // The purse began with 5 + 5, so a sum of 10 means that neither currency was spent.
    EXPECT_EQ(model().getGold() + model().getGem(), 10);
    EXPECT_EQ(model().getLevelHero(0), 0);
    EXPECT_TRUE(model().getStateLockHero(2));
    EXPECT_GT(levelUpsCounted(), 0) << "the mission counts attempts";
}

TEST_F(HeroUpgradesTest, AnUnlockPaysOnceOnADoubleTapAndChoosesTheHero) {
    open();
    setPurse(50000, 5000);
    turnTo(2);
    game.tap(kRankButton);
    EXPECT_FALSE(game.popup()) << "a locked hero has no rank to raise";
    game.tap(kGemButton);
    // Once the hero is unlocked the same place sells a level-up, so a quick second tap could buy
    // one unasked. The gems compared at the end allow for the unlock price alone.
    game.tap(kGemButton);
    EXPECT_TRUE(game.showsToast("Unlock Hero success!"));
    EXPECT_TRUE(reported("unlock_by_gem", 2));

    turnTo(4);
    game.tap(kGoldButton);
    game.tap(kGoldButton);
    // The next level on offer is still the second, so the second tap did not raise the hero.
    EXPECT_TRUE(game.showsLabel("Up to Level 2"));
    EXPECT_TRUE(reported("unlock_by_gold", 4));
    EXPECT_EQ(game.app().player().hero, 4);

    game.restart();
    enter();
    EXPECT_EQ(shownHero(), 4);
    EXPECT_FALSE(model().getStateLockHero(2));
    EXPECT_EQ(model().getGold(), 50000 - model().getGoldNeedUnlock(4));
    EXPECT_EQ(model().getGem(), 5000 - model().getGemNeedUnlock(2));
}

TEST_F(HeroUpgradesTest, TheTwentiethVideoUnlocksTheSecondHeroAndShowsItsOwnPrices) {
    open();
    // Gives hero 1 a price that stands out, so finding it on the panel proves that the prices are
    // not those of another hero.
    model().getHero(1)->levels[1].goldUp = 777;
    turnTo(1);
    // The captions count down from "Video(20)" to "Video(1)", and the hero must still be locked
    // before each video, the last included.
    for (int needed = 20; needed > 0; --needed) {
        ASSERT_EQ(game.labels(format("Video(%d)", needed)).size(), 2U) << game.describe();
        ASSERT_TRUE(model().getStateLockHero(1));
        watchVideo();
    }
    EXPECT_TRUE(game.showsLabel("You are unlock success Hero 1"));
    game.tapLabel("Close");
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Up to Level 2", "777"}));

    game.restart();
    EXPECT_FALSE(model().getStateLockHero(1));
    // Unlike a purchase, an unlock by video leaves the player with the hero chosen before.
    EXPECT_EQ(model().currentHeroIndex(), 0);
}

TEST_F(HeroUpgradesTest, RefusedAndAbandonedVideosDoNotCount) {
    open();
    turnTo(1);
    game.tap(kLoneButton);
    // The second tap comes too early and is refused with the seconds left to wait, so the count
    // falls by one only, from 20 to 19.
    game.tap(kLoneButton);
    game.run(1);
    EXPECT_TRUE(game.showsToast(Res::getString(Txt::NextVideoIn, 14)));
    EXPECT_TRUE(game.showsLabel("Video(19)"));

    // With the wait over, this video does start; going back before its end must leave the count at
    // 19.
    game.moveClock(60);
    game.tap(kLoneButton);
    game.pressBack();
    game.run(2);
    EXPECT_EQ(game.store().getInt(keys::kVideosToUnlockHero), 19);
}

TEST_F(HeroUpgradesTest, ARankUpSpendsItsCardsAndADoubleTapBuysNothingBeneathTheSheet) {
    save(keys::heroRank(0), 2);
    save(keys::cards(0), 100);
    open();
    setPurse(50000, 5000);
    const std::vector<RankHero> ranks = model().getHero(0)->ranks;
    openRankSheet();
    EXPECT_EQ(game.pictures(Pic::SmallStar, game.popup()).size(), 2U + 3U);
    // Each rank's percentage appears three times. Power is a bonus on top of 100, so a power of 20
    // would read "+120%".
    for (int rank : {2, 3}) EXPECT_EQ(game.labels(format("+%d%%", 100 + ranks[rank].power)).size(), 3U);

    game.tap(kConfirmRankButton);
    // The sheet stops being the popup at the first tap, so the second one, at the same place,
    // reaches the hero screen below. The untouched gems at the end show that it bought nothing
    // with them.
    EXPECT_FALSE(game.popup());
    game.tap(kConfirmRankButton);
    EXPECT_EQ(game.pictures(Pic::SmallStar).size(), 4U);
    EXPECT_EQ(game.app().player().heroRank, 3);
    EXPECT_TRUE(reported("uprank_h0_by_gold", 3));

    game.restart();
    EXPECT_EQ(model().getRankHero(0), 3);
    EXPECT_EQ(model().getCard(0), 100 - ranks[3].cards.count);
    EXPECT_EQ(model().getGem(), 5000);
}

// The sheet belongs to the hero for whom it was opened. The drag of 300 is more than a third of a
// page, so the carousel is still gliding from hero 0 to hero 1 when the sheet comes up. The
// confirmation must raise hero 0 and yet leave hero 1 as the fighter.
TEST_F(HeroUpgradesTest, ARankUpDoesNotChangeWhoFightsWhenTheCarouselHasGlidedOn) {
    save(keys::cards(0), 100);
    open();
    model().unlockHeroBuyInapp(1);
    game.drag({600, 800}, {300, 800}, 12);
    openRankSheet();
    game.waitFor([&] { return shownHero() == 1; });
    game.tap(kConfirmRankButton);
    EXPECT_EQ(model().getRankHero(0), 1);
    EXPECT_EQ(game.app().player().hero, 1);
}

TEST_F(HeroUpgradesTest, TooFewCardsLeaveTheSheetOpenUntilItIsSlidAway) {
    save(keys::cards(0), 4);
    open();
    // The three ways out are a tap at a point outside the sheet, the back key and the close
    // button.
    const std::function<void()> waysOut[] = {[&] {
                                                 game.tap({360, 650});
                                             },
                                             [&] { game.pressBack(); },
                                             [&] { game.tapPicture(Pic::CloseButton); }};
    for (const auto& leave : waysOut) {
        openRankSheet();
        game.tap(kConfirmRankButton);
        EXPECT_TRUE(game.showsLabel("You not enough cards to up rank"));
        game.tapLabel("Close");
        // This point lies on the sheet itself, so tapping it must not close anything.
        game.tap({360, 400});
        game.run(0.5F);
        ASSERT_TRUE(game.popup<UprankDia>());

        leave();
        // Leaving starts a slide, and the sheet remains the popup until that has ended.
        EXPECT_TRUE(game.popup<UprankDia>()) << "still sliding";
        game.run(0.3F);
        EXPECT_FALSE(game.popup());
        EXPECT_TRUE(game.isOn<HeroScreen>());
    }
    EXPECT_EQ(model().getCard(0), 4);
    EXPECT_EQ(model().getRankHero(0), 0);
}

TEST_F(HeroUpgradesTest, AtTheLastRankTheSheetRepeatsItAndSellsNothing) {
    save(keys::cards(0), 100);
    open();
    const Hero& hero = *model().getHero(0);
    model().setHeroRank(0, hero.lastRank());
    // Made directly because the panel's rank button opens no sheet for a hero at the caps.
    UprankDia::create(game.screen<HeroScreen>(), 0)->show();
    game.run(0.3F);
    // With no next rank both halves show the last one, three labels each, which makes six.
    EXPECT_EQ(game.labels(format("+%d%%", 100 + hero.ranks.back().power)).size(), 6U);
    game.tapLabel("Limit");
    EXPECT_TRUE(game.popup<UprankDia>());
    EXPECT_EQ(model().getCard(0), 100);
}

TEST_F(HeroUpgradesTest, TheTwoTutorialsLeadANewPlayerToAFirstLevelUp) {
    // Undoes the fixture's far advanced player, so that both tutorials are still due.
    for (const char* key : {keys::kTutorialHero, keys::kTutorialLevelUp, keys::kUnlockedLevel}) save(key, 0);
    save(keys::kGold, 120);
    game.start();
    followGuideTo(Pic::TutorialHeroesButton);
    ASSERT_TRUE(game.isOn<HeroScreen>());
    // The purse of 120 has been made up to 260 on the way to the hero screen.
    EXPECT_TRUE(game.showsLabel("260"));

    // Read before buying, since the price asked afterwards is that of the following level.
    const int price = model().getGoldNeedUpLevel(0);
    followGuideTo(Pic::UpgradeButton);
    game.tap(kGoldButton);
    game.waitFor([&] { return !game.popup(); });
    EXPECT_TRUE(game.showsLabel("Level 2"));

    game.restart();
    enter();
    EXPECT_FALSE(game.popup());
    // One price is missing from 260, so exactly one level was bought, and the restart added no
    // gold.
    EXPECT_EQ(model().getGold(), 260 - price) << "the gold is made up only once";
}

// The guide appears all the same; with 300 in the purse it has nothing to make up.
TEST_F(HeroUpgradesTest, TheTutorialAddsNoGoldToAPlayerWhoHasEnough) {
    save(keys::kTutorialLevelUp, 0);
    save(keys::kGold, 300);
    open();
    EXPECT_TRUE(game.popup());
    EXPECT_EQ(model().getGold(), 300);
}
