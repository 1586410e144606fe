/*
 * Plays an online match from the stake to the payout, with a scripted server on loopback as the
 * other side. Each test logs in, asks for a seat with command 19, and then feeds frames in and
 * checks the screens, the two player models and the gold. The server's word is what counts: the
 * client reports its moves, but turns, HP and the result change only on frames told by the test.
 * Frames the client sends queue up at the server, so each must be received before a later one can
 * be checked.
 */
#include "Base/Progress.h"
#include "OnlineTest.h"
#include "Screen/MenuScreen.h"
#include "Socket/WaitScreen.h"
#include "support/BattleBot.h"
#include "support/VersusRoad.h"

using namespace wire;

namespace {

/// "bob", with 40 attack, 30 defense and 900 HP.
std::string bob(const std::string& heroLevelRank = ints(2, 4, 1),
                const std::string& slots = ints(0, 2, -1, 0, 4, 1)) {
    // Hero, level and rank come first, then attack, defense and HP, then three pairs of item and
    // count. An item of -1 is an empty slot.
    return text("bob") + text("Bob") + ints(0, 0, 5, 4321) + heroLevelRank + ints(40, 30, 900) + slots +
           ints(0, 0) + "0000";
}

// An accepted reply to a join: the leading 01 says yes, and the number after the stake says
// whether a rival's record follows.
std::string seated(int stake, const std::string& rival = "") {
    return "01" + text("ann") + text("") + text("") + ints(stake, rival.empty() ? 0 : 1) + rival;
}

class ServerMatchTest : public OnlineTest {
protected:
    // Takes the join request off the server before answering, or a later receive would return it
    // in place of the frame under test.
    void join(const std::string& reply) {
        logIn();
        game.tapLabel("1k");
        server.receive();
        tell(19, reply);
        game.settle();
    }
    /// With a shield, if the player owns one.
    void startBattle(int rivalHero) {
        start();
        join(seated(1000, bob(ints(rivalHero, 0, 0))));
        versus_road::packItem(game, BattleItem::Shield);
        Message go(ServerCommand::Ready, {1});
        // Frames with command 27 leave the waiting screen standing, so the battle is begun by
        // calling the screen's handler directly.
        game.screen<WaitScreen>()->onStartGame(go);
    }
    // The numbers are what the one struck has left, not the damage: "bob" with 1 and 50 leaves the
    // player with defense 1 and 50 HP.
    void strike(const char* attacker, int defense, int hp, int combo = 0) {
        tell(99, text(attacker) + ints(defense, hp, combo));
    }
    PlayerModel& player() { return game.app().player(); }
    PlayerModel& rival() { return game.app().rival(); }

    BattleBot bot{game};
};

TEST_F(ServerMatchTest, TheStakeLogsInAtTheStoredHostAndThenJoins) {
    game.store().setString(keys::kServerHost, "localhost");
    serviceSettings().gameServerHost = "";
    start();
    game.screen<MenuScreen>()->showBet(true);
    game.tapLabel("2k");
    server.accept();
    game.waitForThreads([] { return session().loginStep() == LoginStep::LoginSent; });
    // The first two frames are the platform notice and the login. The stake tapped before them is
    // not joined by itself, so it is tapped again once the login is accepted.
    server.receive();
    server.receive();
    tell(0, acceptedLogin());

    player().slots = {{{BattleItem::Fog, 2}}};
    game.tapLabel("2k");
    // The slots close the request as pairs: 3, 2 is two of Fog, and each empty slot goes out as
    // -1, 0.
    EXPECT_EQ(server.receive(), fromClient(19, ints(2, 3000, 0, 0, 0, player().baseHp, player().baseAttack,
                                                    player().baseDefense) +
                                                   ints(3, 2, -1, 0, -1, 0)));
    EXPECT_TRUE(Progress::isShow());
    tell(19, "00" + text("Table full"));
    game.waitFor([&] { return game.showsToast("Table full"); });
    EXPECT_TRUE(game.isOn<MenuScreen>() && !game.popup());
}

TEST_F(ServerMatchTest, RivalsComeAndGoAtTheTableAndNoBattleStarts) {
    start();
    join(seated(1234));
    EXPECT_TRUE(game.isOn<WaitScreen>() && game.showsLabel("1234"));

    tell(19, "01" + bob());
    for (const char* shown : {"Bob", "4321", "Lv: 5", "40", "30", "900"})
        EXPECT_TRUE(game.showsLabel(shown)) << shown;
    EXPECT_EQ(game.pictures(Pic::SmallStar).size(), 1 + 2U);
    tell(27);
    tell(27);
    game.run(20);
    ASSERT_TRUE(game.isOn<WaitScreen>());

    tell(20, text("bob"));
    EXPECT_FALSE(game.showsLabel("Bob"));
    // The player is back on the menu without waiting for an answer to command 20.
    game.tapPicture(Pic::BackButton);
    EXPECT_EQ(server.receive(), fromClient(20));
    EXPECT_TRUE(game.isOn<MenuScreen>());
}

TEST_F(ServerMatchTest, APeersNumbersAreBroughtIntoRange) {
    start();
    // Hero 99 becomes the last hero, the level that hero's last one and rank -7 becomes 0. Items
    // 77 and -9 are unknown and leave empty slots, while item 2 is kept with its count of -3
    // raised to 0.
    join(seated(-5000, bob(ints(99, INT_MAX, -7), ints(77, 1, -9, 1, 2, -3))));
    EXPECT_EQ(GameManager::Instance()->versus.stake, 0) << "a negative stake would be paid to the player";
    EXPECT_EQ(rival().hero, kHeroCount - 1);
    EXPECT_EQ(rival().heroLevel, GameManager::Instance()->getHero(rival().hero)->lastLevel());
    EXPECT_EQ(rival().heroRank, 0);
    EXPECT_THAT(rival().slots, testing::ElementsAre(ItemSlot(), ItemSlot(), ItemSlot{BattleItem::Shield, 0}));
    EXPECT_TRUE(game.showsLabel("Bob"));

    // The name decides who leaves: the rival's clears his seat, the player's own closes the
    // waiting screen.
    tell(20, text("ann"));
    EXPECT_TRUE(game.isOn<MenuScreen>());
}

TEST_F(ServerMatchTest, AMatchPlaysToAWin) {
    game.store().setInt(keys::item(BattleItem::Shield), 1);
    startBattle(0);
    game.waitFor([&] { return bot.battle().isBoardReady(); });
    EXPECT_EQ(GameManager::Instance()->getGold(), 2000);
    EXPECT_FALSE(bot.battle().takesTouches()) << "the server gives the first turn";

    strike("bob", 1, 50);
    ASSERT_TRUE(bot.awaitTurn());
    game.run(2);
    EXPECT_EQ(std::pair(player().defense, player().hp), std::pair(1.F, 50.F));

    bot.tapItemSlot(0);
    const auto shieldSeconds =
        static_cast<int>(GameManager::Instance()->battleItem(BattleItem::Shield).effectTime);
    EXPECT_EQ(server.receive(), fromClient(113, ints(2, shieldSeconds)));

    bot.drag(bestSwap(bot.battle().grid()));
    game.run(20);
    std::string sent = server.receive();
    while (sent.substr(8, 8) == ints(107)) sent = server.receive();
    EXPECT_EQ(sent.substr(8, 8), ints(99));
    EXPECT_NE(sent.substr(16, 8), ints(0)) << "the damage";
    EXPECT_EQ(rival().hp, 900) << "the hero strikes only when the server says so";

    // The gains in attack and defense count in tenths: 15 lifts 40 to 41.5, and 20 lifts 30 to 32.
    tell(107, text("bob") + ints(15, 1000, 20));
    EXPECT_THAT((std::array{rival().attack, rival().hp, rival().defense}),
                testing::ElementsAre(41.5F, 1000, 32));
    tell(113, ints(4));
    EXPECT_EQ(game.pictures(Pic::HiddenPiece).size(), 3U);

    strike("ann", 0, 0);
    game.run(10);
    EXPECT_EQ(rival().hp, 0);
    EXPECT_FALSE(bot.battle().isOver()) << "only the server ends the match";
    // The 2000 won goes on top of the 2000 left after the stake.
    tell(63, text("ann") + ints(2000));
    EXPECT_FALSE(bot.awaitTurn());
    EXPECT_EQ(GameManager::Instance()->getGold(), 4000);
}

class ServerStrikeTest : public ServerMatchTest, public testing::WithParamInterface<int> {};

// Some heroes hit several times in a strike, and some with a bullet that lands after the strike is over.
TEST_P(ServerStrikeTest, StrikesQueueUpAndTheGameOverWaitsForThem) {
    // The parameter is the rival's hero, whose way of striking sets how long each strike takes to
    // land.
    startBattle(GetParam());
    strike("bob", 3, 70);
    strike("bob", 2, 60, 1);
    strike("ann", 20, 800);
    strike("bob", 1, 50);
    // The result is told before the strikes have been waited for, so the battle must hold it back
    // until they have landed.
    tell(63, text("bob") + ints(2000));

    std::vector<float> seen{player().hp};
    game.waitFor(
        [&] {
            // Notes each new HP value above 50, so the list shows that no strike was merged or
            // skipped. The last one, to 50, is left out and read off the defense instead, which it
            // brings to 1.
            if (player().hp > 50 && player().hp != seen.back()) seen.push_back(player().hp);
            return bot.battle().isOver();
        },
        60);
    EXPECT_THAT(seen, testing::ElementsAre(player().baseHp, 70, 60));
    EXPECT_EQ(player().defense, 1) << "the last strike has landed";
    EXPECT_EQ(std::pair(rival().defense, rival().hp), std::pair(20.F, 800.F));
    EXPECT_FALSE(bot.awaitTurn());
    EXPECT_EQ(bot.battle().state(), BattleState::Lost);
    EXPECT_EQ(GameManager::Instance()->getGold(), 2000);
}

INSTANTIATE_TEST_SUITE_P(EveryHero, ServerStrikeTest, testing::Range(0, kHeroCount));

}  // namespace
