// The result popup shows what settling stored and pays nothing; settling itself is tried in the model's
// tests.

#include "Base/CommonDialog.h"
#include "Dialog/DialogTest.h"
#include "Dialog/GameResultDialog.h"
#include "Dialog/RewardCell.h"
#include "FBHelper/JavaCallbacks.h"
#include "Model/LevelRules.h"

using namespace engine;
using namespace testing;

namespace {

using Items = GameResultDialog::Items;

// An empty first field and an amount in the last: pieces are told apart by their colour, which
// sits in the same field as the item or card number of other rewards.
Item4Play pieces(int colour, int amount) {
    return {"", RewardKind::Pieces, colour, amount};
}

// Gold has no number of its own, so id stays -1 unless a test passes one.
Item4Play gold(int amount, int id = -1) {
    return {"", RewardKind::Gold, id, amount};
}

TEST(ResultListTest, MergedListsHoldEachThingOnce) {
    // The amounts are added per kind and number: 5 + 6 gold make 11, and 2 + 4 pieces of colour 1
    // make 6. The comparison includes the order, so gold has to come first although colour 1 leads
    // the first list.
    EXPECT_EQ(GameResultDialog::get2Vector({pieces(1, 2), gold(5)}, {gold(6), pieces(2, 3), pieces(1, 4)}),
              (Items{gold(11), pieces(1, 6), pieces(2, 3)}));
}

class ResultTest : public DialogTest {
protected:
    // An empty screen that is not the menu, so a later check for MenuScreen proves that the popup
    // itself left the battle.
    struct Battle : BaseScreen {
        void onCreateLayer(BaseLayer* /*layer*/) override {}
    };

    void SetUp() override {
        start();
        // The popup gets just the map's number, 0, so the targets and the time it prints are put
        // into that map beforehand.
        LevelMap& map = *state().getLevelMap(0);
        map.starTargets = {pieces(0, 5), pieces(3, 8)};
        map.starTime = 60;
        before = purse();
    }

    /// Two stars of three: the targets missed by a piece, in time.
    static BattleResult twoStarWin(int goldEarned = 150) {
        // The results are counted against the map's targets from SetUp: 5 of 5 in colour 0, and 7
        // of 8 in colour 3. The five rewards are of five kinds, so each needs a cell of its own.
        BattleResult result{
            .stars = 2,
            .score = {.results = {pieces(0, 5), pieces(3, 7)}, .targetsMet = false, .inTime = true},
            .rewards = {gold(goldEarned),
                        {"", RewardKind::Gem, -1, 3},
                        {"", RewardKind::Item, 1, 2},
                        {"", RewardKind::Card, 4, 6},
                        {"", RewardKind::Experience, -1, 10}},
            .goldEarned = goldEarned};
        return result;
    }

    void endBattleWith(GameResultDialog* result) {
        // A second popup in one test reuses the battle underneath; a new one is made just after a
        // popup has led to the menu.
        if (!game.isOn<Battle>()) game.app().switchScreen(make<Battle>());
        result->show();
        game.run(3);
    }

    void win(const BattleResult& result = twoStarWin(), int seconds = 60) {
        endBattleWith(GameResultDialog::createWin(0, result, seconds, note("first"), note("second")));
    }

    GameResultDialog::Callback note(const char* name) {
        // Keeps the bare pointer, which is fine for the string literals passed here but not for a
        // text that ends before the button is pressed.
        return [this, name] { pressed.emplace_back(name); };
    }

    // Not every win offers the same icon, so the popup is left through Replay and shown again
    // until the icon appears. It gives up after 50 wins without failing by itself, and each Replay
    // adds "first" to pressed.
    void winUntilOffered(Pic icon) {
        for (int wins = 0; wins < 50 && !game.showsPicture(icon); ++wins) {
            if (game.popup()) game.tapLabel(Txt::Replay);
            win();
        }
    }

    Purse before;
    std::vector<std::string> pressed;
};

TEST_F(ResultTest, AWinShowsItsStarsRowAndTargetsAndPaysNothing) {
    win();
    EXPECT_EQ(game.pictures(Pic::StarEarned).size(), 2U);
    EXPECT_EQ(game.visible<ItemResult>().size(), 5U);
    EXPECT_THAT(popupTexts(), IsSupersetOf({"150", "5/5", "7/8", "60/60 s"}));
    // Two of the three lines are met: 5/5 and 60/60 s, where the last allowed second still counts.
    // 7/8 gets no mark.
    EXPECT_EQ(game.pictures(Pic::CheckSmall).size(), 2U);
    // The second tap lands on a popup that has already answered, so the callback must be noted
    // once.
    doubleTap(game.labels(Txt::Next).at(0));

    EXPECT_THAT(pressed, ElementsAre("second"));
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(purseAfterRestart(), before);
    // A purse does not cover these values. The result carries 10 experience and 6 cards of number
    // 4, so a popup that paid them would show up here.
    EXPECT_EQ(state().getxp(), 0);
    EXPECT_EQ(state().getCard(4), 0);
    EXPECT_EQ(state().getStarMaplevel(0), 0);
    EXPECT_EQ(state().getMaplevelUnlock(), 0);
}

TEST_F(ResultTest, AVideoPaysTheShownGoldOnceMore) {
    win();
    game.tapLabel(Txt::Replay);
    EXPECT_THAT(pressed, ElementsAre("first"));
    win();
    doubleTap(game.pictures(Pic::SmallButtonVideo).at(0));
    letVideoEnd();
    // The line now reads 150 + 150 = 300, and the offer is gone, so it can't be taken twice.
    EXPECT_THAT(popupTexts(), AllOf(Contains("300"), Not(Contains("x2"))));
    // The popup adds just the second 150. The first is missing because no settling ran in this
    // test.
    EXPECT_EQ(purseAfterRestart().gold, 150);
}

TEST_F(ResultTest, AnInvitedFriendDoublesTheGoldButNotOnTopOfAVideo) {
    winUntilOffered(Pic::Share);
    game.tapPicture(Pic::Share);
    game.run(1);
    EXPECT_EQ(game.java().callsTo(calls::device::kShareApp).size(), 1U);
    // Sharing reaches the device but earns nothing, unlike an invitation.
    EXPECT_EQ(state().getGold(), 0);

    winUntilOffered(Pic::Invite);
    game.tapPicture(Pic::Invite);
    game.run(1);
    EXPECT_EQ(state().getGold(), 0) << "nobody was invited";

    // The video is still running when the invitation is reported, so both claims to the one
    // doubling are open at once.
    game.tapPicture(Pic::SmallButtonVideo);
    callbacks::onGameInvite("17|18");
    game.step();
    // Two friends were invited, yet the 150 is paid once. The video that ends afterwards adds
    // nothing, or the gold would be 300.
    EXPECT_EQ(state().getGold(), 150);
    letVideoEnd();
    EXPECT_EQ(state().getGold(), 150);
}

TEST_F(ResultTest, AWinWithoutGoldOffersNoDoubling) {
    // Twice nothing is nothing, so the x2 button is left out.
    win(twoStarWin(0));
    EXPECT_FALSE(game.showsLabel("x2"));
}

TEST_F(ResultTest, ALevelUpIsAnnouncedInFrontOfTheResultAndLeavesNothingBehind) {
    BattleResult result = twoStarWin();
    // Levels count from 0 in the result and from 1 on screen, so 1 is announced as "level 2".
    result.levelUp = 1;
    win(result);
    ASSERT_TRUE(game.popup<CommonDialog1>());
    EXPECT_THAT(game.texts(game.popup()), Contains(HasSubstr("level 2")));
    // Closing the announcement uncovers the result, whose Replay must still work and must close
    // the last popup.
    game.tapLabel("Close");
    game.tapLabel(Txt::Replay);
    EXPECT_THAT(pressed, ElementsAre("first"));
    EXPECT_FALSE(game.popup());
}

TEST_F(ResultTest, ALossShowsNoStarsAndItsExperience) {
    endBattleWith(GameResultDialog::createLose({.rewards = {{"", RewardKind::Experience, -1, 5}}},
                                               note("replay"), note("heroes")));
    EXPECT_EQ(game.pictures(Pic::StarUnearned).size(), 3U);
    EXPECT_EQ(game.visible<ItemResult>().size(), 1U);
    game.tapLabel(Txt::Heroes);
    EXPECT_THAT(pressed, ElementsAre("heroes"));
    EXPECT_EQ(purseAfterRestart(), before);
    EXPECT_EQ(state().getxp(), 0);
}

TEST_F(ResultTest, TheTutorialsEndLeadsBackToTheMenu) {
    // No callback is passed: the tutorial's popup switches to the menu by itself, and Ok is its
    // way out, without a close button.
    endBattleWith(GameResultDialog::createTutorial({.stars = 3}));
    EXPECT_TRUE(game.showsLabel(Txt::TutorialDone));
    EXPECT_FALSE(game.showsPicture(Pic::CloseButton));
    game.tapLabel(Txt::Ok);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_EQ(purse(), before);
}

TEST_F(ResultTest, BackLeavesAVersusBattleAndNeitherEndPays) {
    endBattleWith(GameResultDialog::createOnlineLose({}, note("again")));
    EXPECT_FALSE(game.showsPicture(Pic::CloseButton));
    game.pressBack();
    EXPECT_TRUE(game.isOn<MenuScreen>());

    // The payout of 1000 and the 10 experience are there to be shown; the purse compared at the
    // end must not have grown by them.
    endBattleWith(GameResultDialog::createOnlineWin(
        {.stars = 3, .rewards = {{"", RewardKind::Experience, -1, 10}}, .versusPayout = 1000},
        note("again")));
    EXPECT_EQ(game.pictures(Pic::StarEarned).size(), 3U);
    game.tapLabel(Txt::Leave);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    // Back and Leave both go to the menu without running the callback meant for another battle.
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_EQ(purse(), before);
}

}  // namespace
