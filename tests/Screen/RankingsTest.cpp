/*
 * Tests the leaderboards against a small service that runs inside the test and gives prepared
 * replies. SetUp starts the game and points it at that service's port; a test then registers its
 * replies before it opens the screen, which asks for the rankings. The requests are answered on
 * other threads, so the tests wait for a condition and not for a fixed time. What arrives is kept
 * in the GameManager, so an earlier ranking outlives the screen.
 */
#include "Base/Progress.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/GameManager.h"
#include "Screen/MenuScreen.h"
#include "Screen/RankScreen.h"
#include "engine/core/Log.h"
#include "support/GameTest.h"
#include "tools/localservice/LocalService.h"

using namespace engine;

namespace {

constexpr char kRichPath[] = "/zoretservice/rankrich";

/// Player i has 1000 + i gold, 2000 + i gems and 3000 + i points.
std::string reply(const std::string& name, int rows, int ownRank) {
    // Builds the rows as JSON objects with a comma before each but the first, so zero rows give a
    // valid empty array.
    std::string list;
    for (int i = 0; i < rows; ++i) {
        list +=
            format(R"(%s{"username":"u","displayname":"%s%d","typelogin":1,"money":0,"coin":%d,"crystal":%d,)"
                   R"("level":1,"win":0,"lose":0,"point":%d,"levelhero":"0,1"})",
                   i > 0 ? "," : "", name.c_str(), i, 1000 + i, 2000 + i, 3000 + i);
    }
    return format(R"({"arr":[%s],"rank":%d})", list.c_str(), ownRank);
}

class RankingsTest : public GameTest {
protected:
    void SetUp() override {
        game.start();
        serviceSettings().httpPort = service.port();
    }

    static bool has(Ranking tab) { return !GameManager::Instance()->ranking(tab).empty(); }

    // The condition decides when the answer counts as arrived: rows in a ranking, a line in the
    // log or the spinner's end.
    void openAndWaitFor(const GameDriver::Condition& answered) {
        game.tapPicture(Pic::MenuRankings);
        game.waitForThreads(answered);
        game.settle();
    }

    void showTab(const char* caption) {
        game.tapLabel(caption);
        game.run(0.5F);
    }

    LocalService service;
};

TEST_F(RankingsTest, EachTabShowsItsOwnLeaderboard) {
    game.app().player().userName = "a b&c";
    service.serve(kRichPath, reply("Rich", 30, 7));
    service.serve("/zoretservice/rankwin", reply("Winner", 2, 44));
    service.serve("/zoretservice/rankevent", reply("", 0, 0));
    // The event ranking is served empty, so has() could never report it; only the other two are
    // waited for.
    openAndWaitFor([&] { return has(Ranking::Rich) && has(Ranking::Wins); });
    // The name has to be escaped in the query, with the space as %20 and the ampersand as %26, or
    // it would end the parameter early.
    EXPECT_THAT(service.requests(), testing::Contains(kRichPath + std::string("?username=a%20b%26c")));
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Rich0", "1000", "2000", "Your rank: 7"}));

    // Eight long drags reach the end of the 30 rows. The last is player 29 in place 30, with 1029
    // gold and 2029 gems.
    for (int i = 0; i < 8; ++i) game.drag({300, 330}, {300, 860});
    game.run(3);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"30", "Rich29", "1029", "2029"}));

    showTab("Top Wins");
    // This tab shows the points, 3000 + 1 for the second player.
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Winner1", "Wins 3001", "Your rank: 44"}));
    EXPECT_FALSE(game.showsLabel(Txt::NoRanking));
    showTab("Top Event");
    EXPECT_TRUE(game.showsLabel(Txt::NoRanking));
    // Without rows there is no bar for the player's own rank either.
    EXPECT_FALSE(game.showsPicture(Pic::OwnRankBar));
    showTab("Top Rich");
    EXPECT_TRUE(game.showsLabel("Rich0"));
}

TEST_F(RankingsTest, WithoutAServiceTheSpinnerGivesWayToTheNoticeAndBackLeadsToTheMenu) {
    // Nothing is expected to answer on this port, so the requests fail and the spinner must still
    // end.
    serviceSettings().httpPort = 1;
    openAndWaitFor([] { return !Progress::isShow(); });
    EXPECT_TRUE(game.showsLabel(Txt::NoRanking));
    game.pressBack();
    game.settle();
    EXPECT_FALSE(game.hasQuit());
    EXPECT_TRUE(game.isOn<MenuScreen>());
}

TEST_F(RankingsTest, AMalformedReplyLeavesTheLastRankings) {
    service.serve(kRichPath, reply("Rich", 3, 7));
    openAndWaitFor([&] { return has(Ranking::Rich); });
    game.tapPicture(Pic::BackButton);

    // The reply breaks off in the middle of a string. The log shows that it was read and given up,
    // and the rows of the first visit must still be there.
    service.serve(kRichPath, R"({"arr":[{"username":)");
    openAndWaitFor([&] { return game.logged("Parse Err"); });
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Rich2", "Your rank: 7"}));
}

TEST_F(RankingsTest, AReplyAfterThePlayerHasLeftIsDropped) {
    game.app().switchScreenWithAni(RankScreen::create());
    // Finishes the screen while its requests are still under way, which the spinner confirms. Once
    // they have ended, no ranking may have been filled.
    game.screen()->finish();
    ASSERT_TRUE(Progress::isShow());
    game.waitForThreads([] { return !Progress::isShow(); });
    for (int tab = 0; tab < kRankingCount; ++tab) EXPECT_FALSE(has(static_cast<Ranking>(tab)));
}

TEST_F(RankingsTest, AHugeListOfOddNamesKeepsToItsRows) {
    // In the raw string the backslashes reach the service as JSON escapes, so the game's parser
    // turns them into line breaks and a control character. The percent signs would do harm only if
    // a name were used as a format itself.
    service.serve(kRichPath, reply(R"(%s%n\n\n\n\n\n\n\u0007)" + std::string(300, 'W'), 5000, 1));
    openAndWaitFor([&] { return has(Ranking::Rich); });
    int names = 0;
    for (const Label* label : game.visible<Label>()) {
        if (!label->text().starts_with("%s%n")) continue;
        ++names;
        // However long or broken the name is, its label has to fit a box of 220 by 120.
        EXPECT_LE(label->width(), 220);
        EXPECT_LE(label->height(), 120);
    }
    // Of the 5000 rows only five have a name label on screen, so the list shows no more than fit.
    EXPECT_EQ(names, 5);
}

}  // namespace
