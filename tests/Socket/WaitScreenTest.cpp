/*
 * Drives the waiting room end to end in a simulated game: packing items, the rival's arrival, the
 * countdown, leaving, replays and rematches. Most tests go through enter(), which stores 5000 gold
 * and stakes 500, so later sums start from those numbers. From there awaitRival() and
 * awaitBattle() carry a match forward, and endMatch() forces its result.
 */
#include "Dialog/GameResultDialog.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Play/Fighters/BaseHero.h"
#include "Screen/MenuScreen.h"
#include "Socket/WaitScreen.h"
#include "support/BattleBot.h"
#include "support/GameTest.h"
#include "support/VersusRoad.h"

using namespace versus_road;
using enum BattleItem;
using testing::ElementsAre;

namespace {

class WaitScreenTest : public GameTest {
protected:
    void enter() {
        game.store().setInt(keys::kGold, 5000);
        game.start();
        openStakes(game);
        enterWaitingRoom(game, "500");
    }
    PlayerModel& rival() { return game.app().rival(); }
    bool showsRival() { return game.visible<BaseHero>().size() == 2; }
    /// Plays the battle until its result shows.
    void endMatch(bool won) {
        // One hit point for the loser and a million for the winner make the bot's battle end as
        // `won` asks. ASSERT_TRUE returns without a value when it fails, so this function must
        // stay void.
        PlayerModel& player = game.app().player();
        (won ? rival() : player).hp = 1;
        (won ? player : rival()).hp = 1e6;
        BattleBot(game).playToTheEnd();
        ASSERT_TRUE(game.popup<GameResultDialog>());
    }
};

TEST_F(WaitScreenTest, SlotsTakeUpToThreeOfWhatIsOwned) {
    for (const auto& [item, count] : {std::pair(Magic, 17), {Health, 2}, {Shield, 0}, {Fog, 1}, {Hide, 1}}) {
        game.store().setInt(keys::item(item), count);
    }
    enter();
    // A reference, so each check below sees the slots as they are by then.
    const auto& slots = game.app().player().slots;
    // Of 17 Magic three fit, leaving the label at 14. Shield has none to pack, and Hide finds all
    // three slots taken.
    for (const BattleItem item : {Shield, Magic, Health, Fog, Hide}) packItem(game, item, 4);
    EXPECT_THAT(slots, ElementsAre(ItemSlot{Magic, 3}, ItemSlot{Health, 2}, ItemSlot{Fog, 1}));
    EXPECT_TRUE(game.showsLabel("14"));

    // Three taps empty the middle slot, one more than its two Health. One tap on the first slot
    // takes Magic from 3 to 2, so the label reads 17 - 2 = 15. Hide then fills the gap, and the
    // owned count stays 17.
    for (int taps = 0; taps < 3; ++taps) game.tap({177, 377});
    game.tap({87, 377});
    packItem(game, Hide);
    EXPECT_THAT(slots, ElementsAre(ItemSlot{Magic, 2}, ItemSlot{Hide, 1}, ItemSlot{Fog, 1}));
    EXPECT_TRUE(game.showsLabel("15"));
    EXPECT_EQ(GameManager::Instance()->getItem(Magic), 17);

    // By the battle Fog and Hide have changed places, so the packing order is not kept.
    awaitBattle(game);
    EXPECT_THAT(slots, ElementsAre(ItemSlot{Magic, 2}, ItemSlot{Fog, 1}, ItemSlot{Hide, 1}));
}

TEST_F(WaitScreenTest, ARivalIsFoundAndTheBattleFollowsThreeSecondsLater) {
    enter();
    EXPECT_FALSE(game.runUntil([&] { return showsRival(); }, 3.9F));
    game.waitFor([&] { return showsRival(); }, 6.2F);
    EXPECT_TRUE(game.showsLabel(rival().displayName));
    EXPECT_THAT(rival().gold, testing::AllOf(testing::Ge(500), testing::Le(2500)));
    EXPECT_EQ(rival().slots, rival().recordedPlay->slots);

    // The two waits bracket the countdown between 2.9 and 3.1 seconds. The stake is gone once the
    // battle is on: 5000 - 500 = 4500.
    EXPECT_FALSE(game.runUntil([&] { return game.isOn<PlayScreen>(); }, 2.9F));
    game.waitFor([&] { return game.isOn<PlayScreen>(); }, 0.2F);
    EXPECT_EQ(GameManager::Instance()->getGold(), 4500);
}

TEST_F(WaitScreenTest, LeavingAtTheLastMomentStartsNoBattle) {
    enter();
    awaitRival(game);
    game.run(2.9F);
    game.pressBack();
    // Longer than what is left of the countdown, so one still running would show.
    game.run(5);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_EQ(GameManager::Instance()->getGold(), 5000);
}

TEST_F(WaitScreenTest, LeavingAMatchsResultLeavesTheWaitingRoomAndReplayLooksAgain) {
    constexpr long long kStake = 500;
    const struct {
        bool won;
        std::optional<Txt> button;  // none presses Back
    } cases[] = {{true, Txt::Leave}, {false, Txt::Quit}, {true, {}}, {false, {}}};
    game.store().setInt(keys::kGold, 5000);
    game.start();
    for (const auto& [won, button] : cases) {
        const long long gold = GameManager::Instance()->getGold();
        openStakes(game);
        enterWaitingRoom(game, "500");
        awaitBattle(game);
        endMatch(won);
        button ? game.tapLabel(*button) : game.pressBack();
        // A rival takes up to about 10 seconds and the countdown 3, so a waiting room left alive
        // would have begun another battle within 15.
        game.run(15);
        EXPECT_TRUE(game.isOn<MenuScreen>()) << game.describe();
        EXPECT_EQ(game.app().screens().size(), 1U);
        EXPECT_EQ(GameManager::Instance()->getGold(), gold + (won ? kStake : -kStake));
    }

    openStakes(game);
    enterWaitingRoom(game, "500");
    awaitBattle(game);
    endMatch(true);
    // Read after the win is paid, so the replay has to take a new stake from it.
    const long long gold = GameManager::Instance()->getGold();
    game.tapLabel(Txt::Replay);
    game.waitFor([&] { return game.isOn<WaitScreen>(); });
    awaitBattle(game);
    EXPECT_EQ(GameManager::Instance()->getGold(), gold - kStake);
}

TEST_F(WaitScreenTest, ATradeShowsInTheHeaderAndOnTheNamePlate) {
    enter();
    GameManager::Instance()->addGold(1);
    game.app().updateUI(Currency::Gold);
    EXPECT_EQ(game.labels("5001").size(), 2U);
}

TEST_F(WaitScreenTest, ARivalStaysForTwoRematchesAndNeverForFive) {
    enter();
    awaitRival(game);
    for (int rematch = 1; rematch <= 5; ++rematch) {
        GameManager::Instance()->versus.rivalAgain = true;
        game.screen()->onLayerCreated();
        // Rematches 3 and 4 may go either way, so only the first two and the fifth are checked.
        if (rematch <= 2 || rematch == 5) {
            EXPECT_EQ(showsRival(), rematch <= 2) << rematch;
        }
        awaitRival(game);
    }
}

TEST_F(WaitScreenTest, ARecordOfAnyShapeGivesTheTurnBackAndIsNotUsedUp) {
    const EatM powerUp = EatM::create(0, PlayEvent::PowerUp, 2, 0, 0);
    const EatM attack = EatM::create(0, PlayEvent::Attack, 15, 0, 0);
    const EatM nonsense = EatM::create(0, PlayEvent::Item, 99, 0, 0);
    enter();
    for (const std::vector<EatM>& events :
         std::vector<std::vector<EatM>>{{}, {powerUp}, {powerUp, nonsense, attack, powerUp}}) {
        game.settle();
        awaitRival(game);
        const DataPlayConfig record{.events = events};
        // The rival keeps a bare pointer, so `record` has to outlive the battle.
        rival().recordedPlay = &record;
        awaitBattle(game);

        BattleBot bot(game);
        PlayerModel& player = game.app().player();
        // Nobody can fall within three turns, so the loop outlasts the shorter records.
        rival().hp = player.hp = 1e6;
        for (int turn = 0; turn < 3; ++turn) {
            ASSERT_TRUE(bot.awaitTurn());
            bot.drag(bestSwap(bot.battle().grid()));
            game.waitFor([&] { return bot.battle().rivalFighter()->isBusy(); }, 60);
        }
        EXPECT_EQ(record.events, events);
        game.screen()->finish();
    }
}

}  // namespace
