// The rules that tell the player something, and so need the scene.

#include <climits>

#include "Base/CommonDialog.h"
#include "Model/GameManager.h"
#include "Model/PlayerModel.h"
#include "ParserData/Res.h"
#include "support/GameTest.h"

// Launches the game for each test, since these rules are checked together with the popups, toasts
// and player model they might affect.
class Announcements : public GameTest {
protected:
    void SetUp() override { game.launch(); }

    static GameManager& rules() { return *GameManager::Instance(); }
};

TEST_F(Announcements, ExperienceGainsOneLevelAtATimeAndLeavesTheSayingToTheCaller) {
    // The first level costs 25, so 24 is one short. Adding 96 makes 120, and 120 - 25 leaves 95.
    // That would also pay the 35 for the next level, but one call gains at most one.
    rules().addXp(24);
    EXPECT_EQ(rules().getLevelPlayer(), 0);

    rules().addXp(96);
    game.step();
    EXPECT_EQ(std::tuple(rules().getLevelPlayer(), rules().getxp(), rules().getxpNeed4Level()),
              std::tuple(1, 95, 35));
    EXPECT_EQ(game.app().player().playerLevel, 1);
    EXPECT_FALSE(game.popup<CommonDialog1>()) << game.describe();

    rules().addXp(0);
    EXPECT_EQ(rules().getLevelPlayer(), 1);
    // The sum 95 + INT_MAX is held at INT_MAX before the 35 for the level is taken off.
    rules().addXp(INT_MAX);
    EXPECT_EQ(std::pair(rules().getLevelPlayer(), rules().getxp()), std::pair(2, INT_MAX - 35));
}

TEST_F(Announcements, AGiftCodeListsExactlyWhatItGave) {
    // Messages number items and heroes from one, the data from zero, so hero 5 appears as Hero 6.
    // The second code lists neither its negative gold nor the hero the first already unlocked. The
    // third names an item and heroes that do not exist, which leaves only the heading.
    const std::vector<std::string> messages{
        rules().rcvGiftCode({"All", true, 10, 20, 1, 2, 4, 3, 5}),
        rules().rcvGiftCode({.code = "again", .gold = -10, .gems = 1, .hero = 5}),
        rules().rcvGiftCode(
            {.code = "odd", .itemId = 5, .itemCount = 1, .cardHero = 7, .cardCount = 1, .hero = 7}),
    };

    const std::string heading = Res::getString(Txt::CodeRedeemed);
    EXPECT_THAT(messages, testing::ElementsAre(
                              heading + "\nGold +10\nGem +20\nItem 2 + 2\nCard Hero 5 + 3\nUnlock Hero 6",
                              heading + "\nGem +1", heading));
    EXPECT_TRUE(game.toasts().empty()) << "telling the player is the popup's";
    EXPECT_EQ(std::tuple(rules().getGold(), rules().getGem(), rules().getItem(BattleItem::Health),
                         rules().getCard(4)),
              std::tuple(10, 21, 2, 3));
    EXPECT_FALSE(rules().getStateLockHero(5));
    EXPECT_TRUE(rules().getStateLockHero(6));
    // Codes are stored in lower case, each followed by a semicolon, including the one that gave
    // nothing.
    EXPECT_EQ(game.store().getString("save_gift_code_rcv"), "all;again;odd;");
}

TEST_F(Announcements, TheRatingIsAskedOncePerWinFromTheFourthUntilAnswered) {
    const auto promptsInWins = [](int wins) {
        int prompts = 0;
        for (int win = 0; win < wins; ++win) {
            rules().addTimesToShowRate();
            // Checking twice after each win shows that the second check no longer prompts. The
            // fourth and fifth wins therefore give 2 prompts, not 4.
            for (int frame = 0; frame < 2; ++frame) prompts += rules().checkShowRate();
        }
        return prompts;
    };
    EXPECT_EQ(promptsInWins(3), 0);
    EXPECT_EQ(promptsInWins(2), 2);
    // Resetting starts the count of wins again, so of the next four only the last prompts.
    rules().resetRate();
    EXPECT_EQ(promptsInWins(4), 1);
    rules().setNoRate();
    EXPECT_EQ(promptsInWins(9), 0);
}
