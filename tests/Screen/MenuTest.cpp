/*
 * Checks the menu from the player's side: where its buttons lead, when its badges show, how the
 * mana countdown runs and how a reward is celebrated. The tests change the state through the
 * managers or the clock, let the game run, and then read what is on screen. Every helper that
 * opens something also returns to the menu, so calls can follow one another. Time matters
 * throughout, as gifts, missions and mana all depend on the clock that the tests move.
 */
#include "Dialog/DailyGiftDialog.h"
#include "Dialog/GiftCodeDialog.h"
#include "Dialog/MenuSettingDialog.h"
#include "Dialog/OnlineGiftDialog.h"
#include "Dialog/ProfileDia.h"
#include "Dialog/ShopList.h"
#include "Dialog/ShopScreen.h"
#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "Model/StoreKeys.h"
#include "Screen/AchievementScreen.h"
#include "Screen/HeroScreen.h"
#include "Screen/MenuScreen.h"
#include "Screen/RankScreen.h"
#include "Screen/SelectMapScreen.h"
#include "Screen/SpinScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::MatchesRegex;

namespace {

class MenuTest : public GameTest {
protected:
    // Opens the popup, closes it by Back and waits until it has gone, because it would take the
    // next button's tap.
    template <class Popup>
    void expectPopupBehind(Pic button) {
        game.tapPicture(button);
        game.run(1);
        EXPECT_TRUE(game.popup<Popup>()) << game.describe();
        game.pressBack();
        game.waitFor([&] { return !game.popup(); });
    }

    template <class Screen>
    void expectScreenBehind(Pic button) {
        game.tapPicture(button);
        EXPECT_TRUE(game.isOn<Screen>()) << game.describe();
        // A popup may lie over a new screen while background work is going on; Back on the screen
        // can be tapped only once it has closed.
        game.waitForThreads([&] { return !game.popup(); });
        game.tapPicture(Pic::BackButton);
        game.settle();
        EXPECT_TRUE(game.isOn<MenuScreen>());
    }

    // The badge is a sibling of the button's picture, so it is looked up by tag under their common
    // parent. It must exist even when hidden.
    bool hasBadge(Pic button) {
        return game.pictures(button).at(0)->parent()->childByTag(MenuScreen::kBadgeTag)->visible();
    }

    /// Claims what the goals screen shows on both tabs, scrolling each list so many times, and opens every
    /// chest within reach; back on the menu then.
    void claimGoals(int scrolls) {
        game.tapPicture(Pic::MenuAchievements);
        game.settle();
        claimRows(scrolls);
        // The number is taken before the loop, since opening a chest changes what the search
        // finds.
        for (auto ready = game.pictures(Pic::ChestReady).size(); ready > 0; --ready) {
            game.tapPicture(Pic::ChestReady);
            game.tap(kScreenCentre);  // puts the panel of its gifts away
        }
        game.tapLabel(Txt::Achievements);
        claimRows(scrolls);
        game.tapPicture(Pic::BackButton);
        game.settle();
    }

    // Claims before the first scroll and after each one, so three scrolls make four passes and
    // zero scrolls still make one.
    void claimRows(int scrolls) {
        for (int scrolled = 0;; ++scrolled) {
            for (auto due = game.pictures(Pic::ClaimButton).size(); due > 0; --due)
                game.tapPicture(Pic::ClaimButton);
            if (scrolled == scrolls) return;
            game.drag({200, 300}, {200, 600}, 30);
            game.run(1);
        }
    }

    // Matches a whole label from 00:00 to 03:59, so other texts with digits do not count.
    bool showsCountdown() {
        return testing::Value(game.texts(), Contains(MatchesRegex("0[0-3]:[0-5][0-9]")));
    }
};

TEST_F(MenuTest, EveryButtonButVersusLeadsSomewhere) {
    game.start();
    expectPopupBehind<ProfileDia>(Pic::MenuAvatar);
    expectPopupBehind<MenuSettingDialog>(Pic::MenuSettings);
    expectPopupBehind<DailyGiftDialog>(Pic::MenuDailyGift);
    expectPopupBehind<OnlineGiftDialog>(Pic::MenuOnlineGift);
    expectPopupBehind<GiftCodeDialog>(Pic::MenuGiftCode);
    expectPopupBehind<ShopListGold>(Pic::Gold);
    expectPopupBehind<ShopListGem>(Pic::Gem);
    expectPopupBehind<ShopListMana>(Pic::Mana);
    expectScreenBehind<SelectMapScreen>(Pic::MenuPlay);
    expectScreenBehind<ShopScreen>(Pic::MenuShop);
    expectScreenBehind<HeroScreen>(Pic::MenuHeroes);
    expectScreenBehind<SpinScreen>(Pic::MenuWheel);
    expectScreenBehind<RankScreen>(Pic::MenuRankings);
    expectScreenBehind<AchievementScreen>(Pic::MenuAchievements);

    game.tapLabel("COMING SOON");
    // The tap on this caption opens no new screen, and Back after it must neither leave the menu
    // nor quit the game.
    game.pressBack();
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_FALSE(game.popup());
    EXPECT_FALSE(game.hasQuit());
}

TEST_F(MenuTest, BadgesFollowWhatCanBeCollected) {
    // Leaves the online gift five seconds short, so that its badge is off at the start and on
    // after the run below.
    game.store().setInt(keys::kOnlineGiftSeconds, 5);
    game.start();
    EXPECT_TRUE(hasBadge(Pic::MenuDailyGift));
    EXPECT_TRUE(hasBadge(Pic::MenuWheel));
    EXPECT_FALSE(hasBadge(Pic::MenuOnlineGift));
    EXPECT_FALSE(hasBadge(Pic::MenuAchievements));

    // Collecting the gift and using up the turn put out two badges, while the counted level-up
    // completes a goal and lights another.
    GameManager::Instance()->rcvDailyGift();
    GameManager::Instance()->subTurnSpin();
    MissionManager::getInstance()->addInfoMission(MissionType::HeroLevelUps, 1);
    game.run(5);
    EXPECT_FALSE(hasBadge(Pic::MenuDailyGift));
    EXPECT_FALSE(hasBadge(Pic::MenuWheel));
    EXPECT_TRUE(hasBadge(Pic::MenuOnlineGift));
    EXPECT_TRUE(hasBadge(Pic::MenuAchievements));

    // A day later both the gift and the turn are due again; the menu notices without being
    // reopened.
    game.moveClock(24 * 60 * 60);
    game.step();
    EXPECT_TRUE(hasBadge(Pic::MenuDailyGift));
    EXPECT_TRUE(hasBadge(Pic::MenuWheel));
}

TEST_F(MenuTest, TheGoalsBadgeGoesOnceAllIsClaimedAndComesBackForWhatIsNew) {
    const auto goals = [] { return MissionManager::getInstance(); };  // one for each run
    game.start();
    const std::vector<InfoMission> today = goals()->getListDailyMission();
    ASSERT_EQ(today.size(), 5U);
    // Three missions done, one of them in the row below the fold, so that all three chests open, and an
    // achievement.
    for (const std::size_t row : {0U, 1U, 4U}) goals()->addInfoMission(today[row].type, today[row].target);
    goals()->setInfoAchievement(AchievementType::LoggedIn, 1);
    game.run(1);
    EXPECT_TRUE(hasBadge(Pic::MenuAchievements));

    // Without scrolling, row 4 stays out of reach and its claim keeps the badge alight. The second
    // call scrolls down to it.
    claimGoals(0);
    EXPECT_TRUE(hasBadge(Pic::MenuAchievements)) << "the last row is yet to be claimed";
    claimGoals(3);
    EXPECT_FALSE(hasBadge(Pic::MenuAchievements)) << game.describe();
    // The claims have to be stored, or the badge would return with the new run.
    game.restart();
    EXPECT_FALSE(hasBadge(Pic::MenuAchievements));

    // It is still the same day after the restart, so the list read earlier still names today's
    // missions.
    goals()->addInfoMission(today[2].type, today[2].target);
    game.run(1);
    EXPECT_TRUE(hasBadge(Pic::MenuAchievements));
    claimGoals(3);
    EXPECT_FALSE(hasBadge(Pic::MenuAchievements));

    game.moveClock(24 * 60 * 60);
    game.run(1);
    EXPECT_FALSE(hasBadge(Pic::MenuAchievements)) << "a new day starts with nothing done";
    // The list is read again because the one held above belongs to the day before.
    const InfoMission first = goals()->getListDailyMission().front();
    goals()->addInfoMission(first.type, first.target);
    game.run(1);
    EXPECT_TRUE(hasBadge(Pic::MenuAchievements));
}

TEST_F(MenuTest, TheDailyGiftOffersItselfOnceARun) {
    // Has to be set before the start, when the offer is made.
    game.setup.offersDailyGift = true;
    game.start();
    ASSERT_TRUE(game.popup<DailyGiftDialog>());
    game.run(1);
    game.pressBack();
    game.run(1);
    // Coming back to the menu in the same run must not bring the offer up again.
    expectScreenBehind<SelectMapScreen>(Pic::MenuPlay);
    EXPECT_FALSE(game.popup());
}

TEST_F(MenuTest, TheManaCountdownSurvivesSlidesAndEndsWithAFullPool) {
    game.start();
    EXPECT_FALSE(showsCountdown());
    // One below the cap of 50 is enough to start the countdown.
    GameManager::Instance()->addMana(-1);

    game.tapPicture(Pic::MenuPlay);
    game.run(1);
    EXPECT_TRUE(game.showsLabel("49/50"));
    EXPECT_TRUE(showsCountdown());

    game.tapPicture(Pic::BackButton);
    game.run(1);
    EXPECT_TRUE(showsCountdown());

    // One mana returns after three minutes, so 49 becomes 50, and a full pool has nothing left to
    // count.
    game.moveClock(180);
    game.step(2);
    EXPECT_TRUE(game.showsLabel("50/50"));
    EXPECT_FALSE(showsCountdown());
}

TEST_F(MenuTest, ARewardSweepsAcrossItsPanel) {
    game.start();
    GameManager::Instance()->addGold(4321);
    game.app().updateUI(Currency::Gold);
    EXPECT_TRUE(game.showsLabel(std::to_string(GameManager::Instance()->getGold())));
    EXPECT_EQ(game.timesPlayed(Sfx::Coins), 1);

    // Held weakly, so that the test sees the burst being freed without keeping it alive itself.
    const Weak<Node> burst = game.visible<ParticleSystem>().at(0);
    EXPECT_EQ(burst->position(), Vec2(430, 1160));
    game.run(0.7F);
    // The burst has moved 140 to the left, from 430 to 290, within 0.7 seconds.
    EXPECT_EQ(burst->position(), Vec2(290, 1160));
    EXPECT_TRUE(game.runUntil([&] { return !burst; }));

    game.tapPicture(Pic::MenuPlay);
    // On the map a plain update plays no coins, but an explicit runEffectAdd still does, which
    // raises the count to 2.
    game.app().updateUI(Currency::Gold);
    EXPECT_EQ(game.timesPlayed(Sfx::Coins), 1) << "the map only refreshes";
    game.app().runEffectAdd(Currency::Gem, {}, Pic::Gem);
    EXPECT_EQ(game.timesPlayed(Sfx::Coins), 2);
}

TEST_F(MenuTest, TheHeroScreenShowsNoRewardFlyingIn) {
    game.start();
    game.tapPicture(Pic::MenuHeroes);
    game.settle();
    ASSERT_TRUE(game.isOn<HeroScreen>()) << game.describe();
    // The same call plays coins on the map; here it must bring neither sound nor particles.
    game.app().runEffectAdd(Currency::Gem, {}, Pic::Gem);
    game.run(1);
    EXPECT_EQ(game.timesPlayed(Sfx::Coins), 0);
    EXPECT_TRUE(game.visible<ParticleSystem>().empty());
}

}  // namespace
