/*
 * Follows the player from the menu through sign-in and the choice of a stake into a battle, and
 * checks the gold on the way. A local HTTP service answers the login and the network probe, and
 * the platform's sign-in calls are answered by the test setup or, where a test wants to choose the
 * moment, by calling the callbacks itself. What the store, the setup and the service's verdict
 * should hold is mostly put in place before the start. The battles here are against a rival that
 * needs no game server.
 */
#include "Base/CommonDialog.h"
#include "Base/Progress.h"
#include "FBHelper/FIRHelper.h"
#include "FBHelper/JavaCallbacks.h"
#include "FBHelper/JavaCalls.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Screen/MenuScreen.h"
#include "Socket/BetDia.h"
#include "Socket/WaitScreen.h"
#include "support/BattleBot.h"
#include "support/GameTest.h"
#include "support/VersusRoad.h"
#include "tools/localservice/LocalService.h"

using testing::ElementsAre;

namespace {

constexpr char kLoginPath[] = "/zoretservice/login";

class VersusEntryTest : public GameTest {
protected:
    void start() {
        game.boot();
        // The service's port is known only at run time, so it is put into the settings after the
        // boot and before the game starts.
        serviceSettings().httpPort = service.port();
        serviceSettings().probePage = service.url("/");
        game.start();
    }
    void signIn(const char* button = "Login Google") {
        versus_road::knock(game);
        game.tapLabel(button);
        // The sign and the request run on threads, and the progress sign goes when the answer,
        // good or bad, has been dealt with.
        game.waitForThreads([] { return !Progress::isShow(); });
    }
    void expectFailure() {
        game.waitFor([&] { return game.showsToast("Login fail!"); });
        EXPECT_FALSE(game.popup());
        EXPECT_EQ(game.app().player().loginState, 0);
        // Gives the toast time to go, so that it is not taken for that of the next failure.
        game.run(3);
    }
    /// The side named is on its last legs, and the other cannot fall.
    void fightUntilTheFallOf(PlayerModel& loser, PlayerModel& winner) {
        versus_road::awaitBattle(game);
        loser.hp = 1;
        winner.hp = 1e6;
        BattleBot(game).playToTheEnd();
    }
    static int gold() { return GameManager::Instance()->getGold(); }

    LocalService service;
};

TEST_F(VersusEntryTest, FromSignInToAWinALossAndAnEmptyPurse) {
    // The characters & and = have a meaning in a query, so they must arrive as %26 and %3D.
    game.setup.answers.accountId = "a&b";
    game.setup.answers.displayName = "Ann=1";
    game.store().setInt(keys::kGold, 0);
    game.store().setInt(keys::kGems, 3);
    start();
    signIn();
    EXPECT_THAT(
        service.requests(),
        ElementsAre(
            std::string(kLoginPath) +
            "?username=a%26b&displayname=Ann%3D1&password=&typelogin=1&version=112&platform=ANDROID"));
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(GameManager::Instance()->getGem(), 3);

    versus_road::enterWaitingRoom(game, "1k");
    // Entering the waiting room costs nothing yet. The stake is taken when the battle starts, so
    // the win makes 1000 - 1000 + 2000 = 2000.
    EXPECT_EQ(gold(), 1000);
    fightUntilTheFallOf(game.app().rival(), game.app().player());
    EXPECT_EQ(gold(), 2000);
    // Two lost stakes of 1000 bring 2000 down to 1000 and then to 0.
    for (const int left : {1000, 0}) {
        game.tapLabel(Txt::Replay);
        ASSERT_TRUE(game.isOn<WaitScreen>());
        fightUntilTheFallOf(game.app().player(), game.app().rival());
        EXPECT_EQ(gold(), left);
    }

    game.tapLabel(Txt::Replay);
    // Replay opens the waiting room even with an empty purse, and the player is then sent back to
    // the menu.
    game.waitFor([&] { return !game.isOn<WaitScreen>(); });
    EXPECT_TRUE(game.isOn<MenuScreen>());
    game.waitFor([&] { return game.showsToast("You not enough gold to play!"); });
    EXPECT_EQ(gold(), 0);
}

TEST_F(VersusEntryTest, AWinIsPaidInTheFrameOfTheLastBlow) {
    game.store().setInt(keys::kGold, 1000);
    start();
    versus_road::openStakes(game);
    versus_road::enterWaitingRoom(game, "1k");
    versus_road::awaitBattle(game);
    EXPECT_EQ(gold(), 0);
    game.app().rival().hp = 1;
    BattleBot bot(game);
    ASSERT_TRUE(bot.awaitTurn());
    bot.drag(bestSwap(bot.battle().grid()));
    game.waitFor([&] { return bot.battle().isOver(); });
    // The win is already in the purse and in the store before a result is shown, so leaving the
    // game at this point loses nothing.
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(gold(), 2000);
    EXPECT_EQ(game.store().getInt(keys::kGold), 2000);
}

TEST_F(VersusEntryTest, ASignInIsRememberedAndOnlyTheNetworkIsProbedWhenOnlinePlayIsOff) {
    start();
    signIn("Login Facebook");
    game.stop();
    // No sign-in is chosen after this restart: the type comes from what was stored.
    start();
    EXPECT_EQ(game.app().player().loginType, LoginType::SocialNetwork);

    // With the switch at 1, knocking logs in again with the remembered account. With 0 only the
    // probe page "/" is fetched. Either way the stakes open.
    for (const int onlineSwitch : {1, 0}) {
        FIRHelper::getInstance()->onlineSwitch = onlineSwitch;
        versus_road::knock(game);
        game.waitForThreads([&] { return game.popup<BetDia>(); });
        game.popup()->dismiss();
    }
    const auto socialLogin = testing::HasSubstr("username=local&displayname=Player&password=&typelogin=0");
    EXPECT_THAT(service.requests(), ElementsAre(socialLogin, socialLogin, "/"));
}

TEST_F(VersusEntryTest, EachFailureLeavesThePlayerOnTheMenu) {
    start();
    // In turn: a readable body with a failing status, a body that is not JSON, and JSON that is
    // not an object.
    for (const auto& [body, status] : {std::pair("{}", 500), {"<html>", 200}, {"[]", 200}}) {
        service.serve(kLoginPath, body, status);
        signIn();
        expectFailure();
    }
    game.java().answer(calls::games::kLogin);
    versus_road::knock(game);
    game.tapLabel("Login Google");
    // The leading 0 reports a failed sign-in, so no request to the service is needed for the
    // failure to show.
    callbacks::onGamesLogin(0, "", "", "", "");
    expectFailure();
}

TEST_F(VersusEntryTest, MembersOfAnotherTypeReadAsNothing) {
    game.store().setInt(keys::kGold, 0);
    // A text for the coins, true for the ban and a negative number of losses all read as 0, so the
    // player is not banned. Only the 4 wins are taken over.
    service.serve(kLoginPath, R"({"username": 5, "coin": "9", "isban": true, "win": 4, "lose": -2})");
    start();
    signIn();
    EXPECT_TRUE(game.popup<BetDia>());
    // The sign-in was sent as type 1, but this answer names no type, and the player ends with the
    // one that is sent as 0.
    EXPECT_EQ(game.app().player().loginType, LoginType::SocialNetwork);
    EXPECT_THAT((std::array{gold(), GameManager::Instance()->getWin(), GameManager::Instance()->getLose()}),
                ElementsAre(0, 4, 0));
}

TEST_F(VersusEntryTest, ABanHidesEvenAForcedUpdate) {
    service.setLoginVerdict({.banned = true, .update = 2});
    start();
    signIn();
    EXPECT_TRUE(game.showsLabel("Your Account is locked!"));
    game.tapLabel("Close");
    // Nothing lies under the notice: neither the update nor the stakes were opened.
    EXPECT_FALSE(game.popup() || game.hasQuit());
}

TEST_F(VersusEntryTest, AnOptionalUpdateLiesOverTheStakes) {
    service.setLoginVerdict({.update = 1});
    start();
    signIn();
    // The back key does not close the update dialog, which must be answered with a button. The
    // stakes wait beneath it.
    game.pressBack();
    ASSERT_TRUE(game.popup<CommonDialog2>());
    game.tapLabel("Close");
    EXPECT_TRUE(game.popup<BetDia>() && !game.hasQuit());
}

TEST_F(VersusEntryTest, AForcedUpdateEndsTheGame) {
    service.setLoginVerdict({.update = 2, .updateLink = "https://example.org/new"});
    start();
    signIn();
    // The stakes are not opened beneath a forced update, so there is no way round it into a match.
    EXPECT_EQ(game.app().dialogs().size(), 1U);
    game.tapLabel("Update");
    EXPECT_THAT(game.java().openedLinks(), ElementsAre("https://example.org/new"));
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(VersusEntryTest, AnAnswerThatComesAfterThePlayerHasMovedOnOpensNothing) {
    start();
    // The platform calls are left without an automatic answer, so that the test can deliver it
    // late.
    game.java().answer(calls::games::kLogin);
    game.java().answer(calls::social::kLogin);
    for (const char* button : {"Login Google", "Login Facebook"}) {
        versus_road::knock(game);
        game.tapLabel(button);
        game.pressBack();
    }
    game.tapPicture(Pic::MenuHeroes);
    // The first answer finds the player on another screen. The second comes back on the menu,
    // where the sign-in has since been cancelled, and must be dropped too.
    callbacks::onSocialLogin(1, "late", "", "Late", "");
    game.settle();
    game.pressBack();
    game.settle();
    callbacks::onGamesLogin(1, "late", "", "", "Late");
    game.step(2);
    EXPECT_TRUE(game.isOn<MenuScreen>() && !game.popup());
    EXPECT_EQ(game.app().player().userName, "");
}

TEST_F(VersusEntryTest, AStakeMustBeCovered) {
    game.store().setInt(keys::kGold, 999);
    start();
    versus_road::openStakes(game);
    game.tapLabel("1k");
    game.waitFor([&] { return game.showsToast("You not enough gold to play!"); });
    EXPECT_TRUE(game.isOn<MenuScreen>() && !game.popup());
}

TEST_F(VersusEntryTest, ChoosersShrinkAwayOnATapOutsideTheirBand) {
    start();
    // The chooser must still be there right after the tap, since it takes a moment to shrink. The
    // result tells whether it is gone 0.3 seconds later.
    const auto closesOnTapAt = [&](float y) {
        game.tap({10, y});
        EXPECT_TRUE(game.popup());
        game.run(0.3F);
        return !game.popup();
    };
    versus_road::knock(game);
    // The band differs between the choosers: 860 lies inside that of the sign-in and 880 outside
    // that of the stakes.
    EXPECT_FALSE(closesOnTapAt(860));
    EXPECT_TRUE(closesOnTapAt(455));
    EXPECT_EQ(game.timesPlayed(Sfx::Click), 0);

    std::pair<int, int> chosen;
    const auto open = [&] { BetDia::create([&](int stake, int index) { chosen = {stake, index}; })->show(); };
    open();
    EXPECT_FALSE(closesOnTapAt(330));
    EXPECT_TRUE(closesOnTapAt(880));
    open();
    game.pressBack();
    game.run(0.3F);
    // Both clicks come from the stake chooser, as the sign-in chooser closed without a sound.
    EXPECT_EQ(game.timesPlayed(Sfx::Click), 2);
    // Closing without a choice never calls back, so the pair keeps the zeros it began with.
    EXPECT_EQ(chosen, std::pair(0, 0));

    open();
    game.tapLabel("50k");
    EXPECT_EQ(chosen, std::pair(50000, 5));
    // A choice closes the chooser at once, with no shrinking to wait for.
    EXPECT_FALSE(game.popup());
}

}  // namespace
