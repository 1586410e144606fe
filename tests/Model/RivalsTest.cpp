/*
 * Checks how rivals are found: bot users in file order, the recorded opponent with the most even
 * fight, and the ranking lists in a server's reply. The helpers build JSON for a case and return
 * places in it, so an expected number is a position in the test's own input. The place among the
 * bot users is kept in the store and outlives a restart.
 */
#include "Model/ModelTest.h"
#include "ParserData/ParserJson.h"

class Rivals : public ModelTest {
protected:
    /// Each user's name is its place in the file.
    static void putUsers(int count) {
        std::string users;
        for (int i = 0; i < count; ++i)
            users += engine::format(R"(%s{"fbid": "", "username": "%d"})", i ? "," : "", i);
        putAsset("conf/users.json", R"({"RECORDS": [)" + users + "]}");
    }

    static int nextUser() { return std::stoi(game().nextUser()->username); }

    /// The place of the chosen one among opponents given as level and rank.
    static int choose(const std::vector<std::pair<int, int>>& opponents) {
        std::string members;
        for (const auto& [level, rank] : opponents) {
            members += engine::format(
                R"(%s"": {"idxhero": 1, "lvhero": %d, "rankhero": %d, "itemsue": "", "list": ""})",
                members.empty() ? "" : ",", level, rank);
        }
        EXPECT_TRUE(game().takeRecordedOpponents(ParserJson::parseronlineauto("{" + members + "}")));
        const DataPlayConfig* chosen = game().findDataforplayonline();
        // The chosen record is an element of the recorded list, so subtracting the list's start
        // gives its index.
        return chosen ? static_cast<int>(chosen - game().recordedOpponents().data()) : -1;
    }
};

TEST_F(Rivals, BotUsersComeInFileOrderAcrossWindowsWrapsAndRestarts) {
    putUsers(1200);
    const int first = nextUser();
    EXPECT_LE(first, 500);
    // 1300 draws pass the end of the 1200 users once, and the restart falls in the middle of the
    // run.
    for (int i = 1; i < 1300; ++i) {
        if (i == 30) restart();
        ASSERT_EQ(nextUser(), (first + i) % 1200);
    }
}

TEST_F(Rivals, AnIndexBeyondTheFileStartsOverAndNoFileGivesNobody) {
    store().setInt("mem_idx_user_c", 450);
    restart();
    EXPECT_EQ(game().nextUser(), nullptr);
    putUsers(3);
    EXPECT_EQ(nextUser(), 0);
    EXPECT_EQ(store().getInt("mem_idx_user_c", -1), 0);

    putUsers(0);
    restart();
    EXPECT_EQ(game().nextUser(), nullptr);
}

TEST_F(Rivals, TheMostEvenFightIsChosenAndTheEarlierOfEqualOnes) {
    game().setHeroLevel(0, 1);
    // The player's hero has level 1 and rank 0, so places 1 and 2 match equally and the earlier
    // wins. With no exact match the next case prefers the weaker opponent, and a lone hopeless one
    // is still taken.
    EXPECT_EQ(choose({{2, 1}, {1, 0}, {1, 0}, {0, 0}}), 1);
    EXPECT_EQ(choose({{2, 0}, {1, 1}, {0, 0}}), 2);
    EXPECT_EQ(choose({{99, 99}}), 0);
    EXPECT_EQ(choose({}), -1);
}

TEST_F(Rivals, ARankingReplyReplacesOnlyWhatItCarries) {
    ASSERT_TRUE(game().takeRanking(Ranking::Wins, ParserJson::parseRank(sample::kRanking)));
    EXPECT_THAT(player.ranks, testing::ElementsAre(0, 0, 15, 0));
    EXPECT_TRUE(game().ranking(Ranking::Rich).empty());

    // A reply without a list updates the rank and keeps the old list. The next one has an invalid
    // entry and is refused whole, so its rank of 4 is not taken either.
    EXPECT_TRUE(game().takeRanking(Ranking::Wins, ParserJson::parseRank(R"({"rank": 3})")));
    EXPECT_FALSE(game().takeRanking(Ranking::Wins, ParserJson::parseRank(R"({"rank": 4, "arr": [{}]})")));
    EXPECT_EQ(player.ranks[2], 3);
    EXPECT_EQ(game().ranking(Ranking::Wins).size(), 1U);
}
