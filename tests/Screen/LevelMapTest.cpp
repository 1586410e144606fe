/*
 * Drives the level map from the menu: what its nodes show, which touches open a level, and how a
 * battle starts from it and returns to it. Each test calls openMap first, which stores the
 * progress, starts the game and sets the mana. After that, placeOf finds a level wherever the map
 * has scrolled to, and play goes through its dialog towards the battle. Nodes are looked up on the
 * screen now showing, so a level's place has to be asked for again after scrolling or coming back.
 */
#include "Dialog/SelectMapDialog.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Play/PlayScreen.h"
#include "Screen/SelectMapScreen.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class LevelMapTest : public GameTest {
protected:
    void openMap(int unlocked, int mana = kManaCap) {
        game.store().setInt(keys::kUnlockedLevel, unlocked);
        game.start();
        // Adds the difference, which may be negative: asking for 4 with 50 in the pool adds -46.
        GameManager::Instance()->addMana(mana - GameManager::Instance()->getMana());
        game.tapLabel(Txt::Play);
        game.settle();
    }

    Node* node(int level) { return game.screen<SelectMapScreen>()->levelNode(level); }
    Vec2 placeOf(int level) { return node(level)->worldBounds().centre(); }

    void play(int level) {
        game.tap(placeOf(level));
        game.run(1);
        game.tapLabel("Play");
    }
};

TEST_F(LevelMapTest, OpensOnTheCurrentLevelWithTheStarsEarned) {
    game.store().setInt(keys::levelStars(11), 2);
    game.store().setInt(keys::levelStars(12), 3);
    game.store().setInt(keys::levelStars(13), 3);
    openMap(12);
    EXPECT_FLOAT_EQ(placeOf(12).y, 600);
    EXPECT_THAT(game.pictures(Pic::LevelNodeDone), testing::Contains(node(11)));
    EXPECT_THAT(game.pictures(Pic::LevelNodeCurrent), testing::ElementsAre(node(12)));
    EXPECT_THAT(game.pictures(Pic::LevelNodeLocked), testing::Contains(node(13)));
    // Levels 11 and 12 give 2 + 3 stars; the three stored for level 13 stay hidden because it is
    // locked.
    EXPECT_EQ(game.pictures(Pic::SmallStar).size(), 5U) << "a locked level shows none";
}

TEST_F(LevelMapTest, EveryLevelIsInReachWhenItIsTheCurrentOne) {
    openMap(0);
    for (int level = 0; level < kLevelCount; ++level) {
        // The progress is changed from the menu, so that the map is built anew around each level
        // in turn.
        game.tapPicture(Pic::BackButton);
        game.store().setInt(keys::kUnlockedLevel, level);
        game.tapLabel(Txt::Play);
        game.settle();
        game.tap(placeOf(level));
        ASSERT_TRUE(game.popup<SelectMapDialog>()) << "level " << level;
        game.pressBack();
        game.waitFor([&] { return !game.popup(); });
    }
}

TEST_F(LevelMapTest, LockedLevelsSidewaysDragsAndBackOpenNothing) {
    openMap(1);
    game.tap(placeOf(2));
    // Starts and ends near an open level, yet 15 sideways is enough for the touch not to count as
    // a tap.
    game.drag(placeOf(1), placeOf(1) + Vec2(15, 0));
    game.pressBack();
    game.run(1);
    EXPECT_FALSE(game.popup());
    ASSERT_TRUE(game.isOn<SelectMapScreen>());
    // The node must be back at its full size after the abandoned touch.
    EXPECT_EQ(node(1)->scale(), Vec2(1, 1));
}

TEST_F(LevelMapTest, ScrollingFromALevelDoesNotOpenIt) {
    openMap(12);
    const Vec2 start = placeOf(12);
    game.drag(start, start + Vec2(0, -120), 30);
    // The map follows the finger for over 100 of the 120, leaving room for the distance that a
    // drag needs to begin.
    EXPECT_LT(placeOf(12).y, start.y - 100);
    EXPECT_FALSE(game.popup());
}

TEST_F(LevelMapTest, FourManaAreTooFew) {
    openMap(0, 4);
    play(0);
    EXPECT_TRUE(game.showsToast(Txt::NotEnoughMana));
    EXPECT_TRUE(game.isOn<SelectMapScreen>());
    EXPECT_EQ(GameManager::Instance()->getMana(), 4);
}

TEST_F(LevelMapTest, FiveManaStartTheBattleWithTheItemsOwned) {
    openMap(3, 5);
    GameManager* state = GameManager::Instance();
    state->AddItem(7, BattleItem::Health);
    play(2);
    ASSERT_TRUE(game.isOn<PlayScreen>());
    EXPECT_EQ(game.screen<PlayScreen>()->level(), 2);
    // The battle costs all five, the smallest pool that lets it start.
    EXPECT_EQ(state->getMana(), 0);
    EXPECT_EQ(game.app().player().slots[1],
              (ItemSlot{BattleItem::Health, state->getItem(BattleItem::Health)}));
}

TEST_F(LevelMapTest, ALevelHandedOverByTheBattleOpensItsBriefing) {
    openMap(5);
    // With level 5 as the current one, neither 0 nor the locked 6 opens a briefing. The case that
    // does open one comes last, so no dialog is in the way when play taps the map.
    for (const auto& [level, opens] : {std::pair{0, false}, {6, false}, {5, true}}) {
        play(5);
        game.app().setLevelGame(level);
        game.screen<PlayScreen>()->finish();
        game.step();
        EXPECT_EQ(game.popup<SelectMapDialog>() != nullptr, opens) << "level " << level;
    }
}

}  // namespace
