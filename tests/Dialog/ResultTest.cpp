#include "Base/CommonDialog.h"
#include "Dialog/DialogTest.h"
#include "Dialog/GameResultDialog.h"
#include "Dialog/RewardCell.h"
#include "FBHelper/JavaCallbacks.h"
#include "Model/LevelRules.h"
#include "Model/MissionManager.h"

using namespace engine;
using namespace testing;

namespace {

using Items = GameResultDialog::Items;

Item4Play pieces(int colour, int amount) {
    return {"", RewardKind::Pieces, colour, amount};
}

Item4Play gold(int amount, int id = -1) {
    return {"", RewardKind::Gold, id, amount};
}

TEST(LevelRulesTest, StarsGoByTimeAndTargets) {
    const Items two{pieces(0, 5), pieces(3, 8)};
    const struct {
        const char* what;
        Items targets;
        Items collected;
        int seconds;
        int stars;
    } cases[]{
        {"everything, on the last second", two, {pieces(3, 8), pieces(0, 9)}, 60, 3},
        {"a second late", two, two, 61, 2},
        {"one piece short", two, {pieces(0, 5), pieces(3, 7)}, 60, 2},
        {"the wrong colour, and late", two, {pieces(0, 5), pieces(2, 8)}, 61, 1},
        {"an empty entry", {pieces(0, 0)}, {pieces(0, 0)}, 60, 2},
        {"no targets", {}, {}, 60, 3},
        {"gold, whatever its id", {gold(5)}, {gold(5, 2)}, 60, 3},
    };
    for (const auto& each : cases) {
        LevelMap level;
        level.starTime = 60;
        level.starTargets = each.targets;
        EXPECT_EQ(scoreLevel(level, each.collected, each.seconds).stars(), each.stars) << each.what;
    }
}

TEST(LevelRulesTest, MergedListsHoldEachThingOnce) {
    EXPECT_EQ(GameResultDialog::get2Vector({pieces(1, 2), gold(5)}, {gold(6), pieces(2, 3), pieces(1, 4)}),
              (Items{gold(11), pieces(1, 6), pieces(2, 3)}));
}

class ResultTest : public DialogTest {
protected:
    struct Battle : BaseScreen {
        void onCreateLayer(BaseLayer* /*layer*/) override {}
    };

    void SetUp() override {
        start();
        LevelMap& map = *state().getLevelMap(0);
        map.firstRewards = {gold(150),
                            {"", RewardKind::Gem, -1, 3},
                            {"", RewardKind::Item, 1, 2},
                            {"", RewardKind::Card, 4, 6}};
        map.replayRewards = {gold(60)};
        map.starTargets = {pieces(0, 5), pieces(3, 8)};
        map.starTime = 60;
    }

    void endBattleWith(GameResultDialog* result) {
        if (!game.isOn<Battle>()) game.app().switchScreen(make<Battle>());
        result->show();
        game.run(3);
    }

    void win(const Items& collected = {}, int seconds = 99, int experience = 10) {
        endBattleWith(
            GameResultDialog::createWin(0, collected, seconds, experience, note("first"), note("second")));
    }

    GameResultDialog::Callback note(const char* name) {
        return [this, name] { pressed.emplace_back(name); };
    }

    void winUntilOffered(Pic icon) {
        for (int wins = 0; wins < 50 && !game.showsPicture(icon); ++wins) {
            if (game.popup()) game.tapLabel(Txt::Replay);
            win({}, 99, 0);
        }
    }

    std::vector<std::string> pressed;
};

TEST_F(ResultTest, AFirstWinIsSavedBeforeAnyButtonIsPressed) {
    win({pieces(0, 5), pieces(3, 7)}, 60);
    EXPECT_EQ(game.pictures(Pic::StarEarned).size(), 2U);
    EXPECT_EQ(game.visible<ItemResult>().size(), 5U);
    EXPECT_THAT(popupTexts(), IsSupersetOf({"5/5", "7/8", "60/60 s"}));
    EXPECT_EQ(game.pictures(Pic::CheckSmall).size(), 2U);

    EXPECT_EQ(purseAfterRestart(), (Purse{150, 3, 50, {0, 2, 0, 0, 0}}));
    EXPECT_EQ(state().getCard(4), 6);
    EXPECT_EQ(state().getxp(), 10);
    EXPECT_EQ(state().getStarMaplevel(0), 2);
    EXPECT_EQ(state().getMaplevelUnlock(), 1);
    EXPECT_EQ(game.store().getInt(keys::kRatingWins), 1);
    MissionManager* goals = MissionManager::getInstance();
    EXPECT_EQ(goals->getValueMission(MissionType::BattlesWon), 1);
    EXPECT_EQ(goals->getValueMission(MissionType::DropsCollected), 2);
    EXPECT_EQ(goals->getValueAchievement(AchievementType::DropsCollected), 2);
}

TEST_F(ResultTest, AWorseReplayPaysLessAndKeepsTheStars) {
    win({pieces(0, 5), pieces(3, 8)}, 10);
    doubleTap(game.labels(Txt::Replay).at(0));
    win();
    EXPECT_EQ(game.pictures(Pic::StarEarned).size(), 1U);
    doubleTap(game.labels(Txt::Next).at(0));

    EXPECT_THAT(pressed, ElementsAre("first", "second"));
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(state().getGold(), 150 + 60);
    EXPECT_EQ(state().getStarMaplevel(0), 3);
}

TEST_F(ResultTest, AVideoDoublesTheGold) {
    win();
    doubleTap(game.pictures(Pic::SmallButtonVideo).at(0));
    letVideoEnd();
    EXPECT_THAT(popupTexts(), AllOf(Contains("300"), Not(Contains("x2"))));
    EXPECT_EQ(purseAfterRestart().gold, 300);
}

TEST_F(ResultTest, AnInvitedFriendDoublesTheGoldButNotOnTopOfAVideo) {
    winUntilOffered(Pic::Share);
    fill({});
    game.tapPicture(Pic::Share);
    game.run(1);
    EXPECT_EQ(game.java().callsTo(calls::device::kShareApp).size(), 1U);
    EXPECT_EQ(state().getGold(), 0);

    winUntilOffered(Pic::Invite);
    fill({});
    game.tapPicture(Pic::Invite);
    game.run(1);
    EXPECT_EQ(state().getGold(), 0) << "nobody was invited";

    game.tapPicture(Pic::SmallButtonVideo);
    callbacks::onGameInvite("17|18");
    game.step();
    EXPECT_EQ(state().getGold(), 60);
    letVideoEnd();
    EXPECT_EQ(state().getGold(), 60);
}

TEST_F(ResultTest, AWinWithoutGoldOffersNoDoubling) {
    state().getLevelMap(0)->firstRewards = {gold(0)};
    win();
    EXPECT_FALSE(game.showsLabel("x2"));
}

TEST_F(ResultTest, ALevelUpIsAnnouncedInFrontOfTheResultAndLeavesNothingBehind) {
    win({}, 99, state().getxpNeed4Level());
    ASSERT_TRUE(game.popup<CommonDialog1>());
    game.tapLabel("Close");
    game.tapLabel(Txt::Replay);
    EXPECT_THAT(pressed, ElementsAre("first"));
    EXPECT_FALSE(game.popup());
}

TEST_F(ResultTest, ALossPaysOnlyExperience) {
    endBattleWith(GameResultDialog::createLose(0, 5, note("replay"), note("heroes")));
    EXPECT_EQ(game.pictures(Pic::StarUnearned).size(), 3U);
    game.tapLabel(Txt::Heroes);
    EXPECT_THAT(pressed, ElementsAre("heroes"));

    EXPECT_EQ(purseAfterRestart(), Purse{.mana = 50});
    EXPECT_EQ(state().getxp(), 5);
    EXPECT_EQ(state().getStarMaplevel(0), 0);
    EXPECT_EQ(state().getMaplevelUnlock(), 0);
    EXPECT_EQ(MissionManager::getInstance()->getValueAchievement(AchievementType::BattlesLost), 1);
}

TEST_F(ResultTest, TheTutorialPaysNothing) {
    endBattleWith(GameResultDialog::createTutorial({gold(99)}));
    EXPECT_TRUE(game.showsLabel(Txt::TutorialDone));
    EXPECT_FALSE(game.showsPicture(Pic::CloseButton));
    game.tapLabel(Txt::Ok);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_EQ(purse(), Purse{.mana = 50});
    EXPECT_EQ(state().getxp(), 0);
    EXPECT_EQ(state().getMaplevelUnlock(), 0);
}

TEST_F(ResultTest, OnlyAVersusWinPaysTwiceTheStakeAndBackLeavesTheBattle) {
    state().versus.stake = 500;
    endBattleWith(GameResultDialog::createOnlineLose({}, 5, note("again")));
    EXPECT_FALSE(game.showsPicture(Pic::CloseButton));
    game.pressBack();
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_EQ(state().getGold(), 0);

    endBattleWith(GameResultDialog::createOnlineWin({}, 10, note("again")));
    game.tapLabel(Txt::Leave);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_EQ(state().getGold(), 1000);
    EXPECT_EQ(state().getxp(), 15);
    EXPECT_EQ(state().getMaplevelUnlock(), 0);
    EXPECT_EQ(MissionManager::getInstance()->getValueMission(MissionType::VersusWon), 1);
}

}  // namespace
