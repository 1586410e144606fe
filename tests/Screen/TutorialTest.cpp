/*
 * Walks through the tutorials as a new player would, doing what the hand, the rings and the copied
 * button point at, and checks that the player can neither stray nor get stuck. The journey helpers
 * wait for a hint and then obey it, and the loops run for as long as the overlay stays open. Other
 * tests measure the hints themselves, by where the hand rests and glides and where the rings lie.
 * The last two work without a journey: one feeds time to the typewriter, the other feeds finger
 * paths to ScriptedSwipe.
 */
#include <map>

#include "Base/DesignSpace.h"
#include "Dialog/DailyGiftDialog.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Play/PlayScreen.h"
#include "Play/Tutorial/BattleTutorial.h"
#include "Play/Tutorial/MenuTutorials.h"
#include "Screen/MenuScreen.h"
#include "Screen/SelectMapScreen.h"
#include "support/BattleBot.h"
#include "support/GameTest.h"
#include "support/Journeys.h"

using namespace engine;

namespace {

class TutorialTest : public GameTest {
protected:
    // Naming the overlay type makes a test fix the order of the tutorials: the wait fails if
    // another one comes up in its place.
    template <class Overlay>
    void tapWhatIsPointedAt() {
        game.waitFor([&] { return game.popup<Overlay>() != nullptr; });
        journey::followTutorialHint(game);
    }

    /// Does as the hand and the rings say, `thinking` seconds after each hint. Answers the number of moves.
    int followBattleScript(float thinking) {
        int moves = 0;
        // Each round takes one hint, and the overlay closes after the last, so the count can be
        // compared with the length of kBattleScript.
        for (; game.popup<BattleTutorial>(); ++moves) {
            journey::awaitTutorialHint(game);
            // Checked before the thinking time, because the pause could hide a board that was
            // still moving when the hint appeared.
            EXPECT_TRUE(game.screen<PlayScreen>()->isBoardReady()) << "move " << moves;
            game.run(thinking);
            journey::followTutorialHint(game);
        }
        return moves;
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedFromTheMenuToAFirstLevelUp) {
    // The choices in game.setup are made before start(), or before restart() further down, so that
    // the new run begins with them.
    game.setup.showsTutorials = true;
    game.setup.offersDailyGift = true;
    game.start();
    // Neither the back key nor a tap away from the pointed button may open or close anything, so
    // one dialog and the menu must remain.
    game.pressBack();
    game.tap({560, 480});
    EXPECT_EQ(game.app().dialogs().size(), 1U);
    EXPECT_TRUE(game.isOn<MenuScreen>()) << "nothing but the overlay's button works";

    tapWhatIsPointedAt<WelcomeTutorial>();
    EXPECT_TRUE(game.isOn<SelectMapScreen>());
    tapWhatIsPointedAt<MapTutorial>();
    EXPECT_EQ(followBattleScript(2), std::ssize(kBattleScript));
    // The script covers only the opening moves; the bot plays on until the battle is decided and
    // the result can be shown.
    BattleBot(game).playToTheEnd();
    tapWhatIsPointedAt<ResultTutorial>();
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_EQ(game.app().dialogs().size(), 1U);

    tapWhatIsPointedAt<HeroesTutorial>();
    tapWhatIsPointedAt<LevelUpTutorial>();
    game.waitFor([&] { return !game.popup(); });
    EXPECT_EQ(GameManager::Instance()->getLevelHero(0), 1);

    game.tapPicture(Pic::BackButton);
    game.settle();
    EXPECT_TRUE(game.popup<DailyGiftDialog>()) << "the gift has waited for the tutorials";

    // With the gift switched off, a popup after the restart could only be a tutorial, so its
    // absence proves that the finished tutorials were remembered.
    game.setup.offersDailyGift = false;
    game.restart();
    game.tapLabel(Txt::Play);
    game.settle();
    EXPECT_FALSE(game.popup());
}

TEST_F(TutorialTest, TheScriptedBattleEndsOnAnySeedAtAnyPaceAndSpendsOnlyTheItemsItDealt) {
    constexpr int kRuns = 12;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        // Every run has its own seed, which takes effect at the restart.
        game.setup.seed = run;
        game.restart();
        GameManager* manager = GameManager::Instance();
        for (const BattleItem item : {BattleItem::Magic, BattleItem::Health, BattleItem::Shield})
            manager->AddItem(3 - manager->getItem(item), item);
        game.tapLabel(Txt::Play);
        game.tapLabel(Txt::Tutorial);
        // The remainder gives pauses of 0, 0.9, 1.8 and 2.7 seconds, each met with three of the
        // twelve seeds.
        ASSERT_EQ(followBattleScript(static_cast<float>(run % 4) * 0.9F), std::ssize(kBattleScript));
        // The items dealt for the battle must all be used up, while the player's own stock is
        // checked separately.
        for (const ItemSlot& slot : game.app().player().slots) EXPECT_EQ(slot.count, 0);
        for (const BattleItem item : {BattleItem::Magic, BattleItem::Health, BattleItem::Shield})
            EXPECT_EQ(manager->getItem(item), 3) << "the tutorial spends only the items that it dealt";
        BattleBot(game).playToTheEnd();
        EXPECT_EQ(game.screen<PlayScreen>()->state(), BattleState::Won);
    }
    // One is counted for each tutorial battle, and the store outlives the restarts.
    EXPECT_EQ(game.store().getInt(keys::kTutorialBattle), kRuns);
}

TEST_F(TutorialTest, EverySwipeIsTakenFromTheGemThatTheHandRestsOn) {
    game.start();
    game.tapLabel(Txt::Play);
    game.tapLabel(Txt::Tutorial);
    // Gives the move now shown, or null when the hint is no swipe or the overlay has closed. The
    // pointer is compared by address to tell when the script has moved on.
    const auto swipe = [&] {
        const auto* overlay = game.popup<BattleTutorial>();
        return overlay ? overlay->shownSwipe() : nullptr;
    };
    int swipes = 0;
    while (game.popup<BattleTutorial>()) {
        journey::awaitTutorialHint(game);
        const Moveplaytype* shown = swipe();
        if (!shown) {
            journey::followTutorialHint(game);
            continue;
        }
        // Watches the fingertip for two rounds: where it stays still, and which way it glides.
        const Node* hand = game.pictures(Pic::PointingHand).at(0);
        // Counts the frames of rest for each cell, so a short stop elsewhere is outvoted by the
        // cell where the hand mostly stays.
        std::map<int, int> stillFrames;
        Vec2 glide;
        Vec2 last = hand->parent()->toWorld(hand->position());
        // At 60 steps a second this is a little under four seconds.
        for (int frame = 0; frame < 220; ++frame) {
            game.step();
            const Vec2 tip = hand->parent()->toWorld(hand->position());
            const Vec2 step = tip - last;
            if (step.length() < 0.01F) ++stillFrames[board::cellUnder(tip)];
            // A step of 10 or more is the hand jumping back to its start, which would otherwise be
            // taken for a glide in the wrong direction.
            if (step.length() > 0.01F && step.length() < 10) glide = step.normalized();
            last = tip;
        }
        const int rest =
            std::ranges::max_element(stillFrames, {}, [](const auto& cell) { return cell.second; })->first;
        const Vec2 from = board::centreOf(rest);
        // The drag is built only from what was seen of the hand, not from the move's own cells, so
        // a hand drawn in the wrong place makes the swipe fail.
        game.drag(from, from + glide * board::kCellSize);
        EXPECT_TRUE(game.runUntil([&] { return swipe() != shown; }, 1))
            << "swipe " << swipes << ": the hand rests on cell " << rest << ", the move is "
            << shown->firstCell << " to " << shown->secondCell;
        // A swipe that was not taken leaves the same hint up, and without this return the loop
        // would go round for ever.
        if (swipe() == shown) return;
        ++swipes;
    }
    EXPECT_EQ(swipes, 10);
}

TEST_F(TutorialTest, TheRingsRoundEachItemStayOnTheScreen) {
    game.start();
    game.tapLabel(Txt::Play);
    game.tapLabel(Txt::Tutorial);
    int rings = 0;
    while (game.popup<BattleTutorial>()) {
        journey::awaitTutorialHint(game);
        // Hints that do not point at a button have no rings to measure and are simply followed.
        if (const MenuItem* button = game.popup<BattleTutorial>()->pointedButton()) {
            game.run(0.5F);
            const Vec2 centre = button->worldBounds().centre();
            for (const Pic ring : {Pic::PointerRing1, Pic::PointerRing2}) {
                const Node* node = game.pictures(ring).at(0);
                // The middle and the right edge are both carried into world space, so the radius
                // includes any scaling of the ring or its parents.
                const Vec2 middle = node->toWorld({node->width() / 2, node->height() / 2});
                const float radius = (node->toWorld({node->width(), node->height() / 2}) - middle).length();
                EXPECT_LT((middle - centre).length(), 1) << rings;
                // The smaller coordinate guards the left and bottom edges together: a middle at
                // (60, 90) allows a radius of up to 60.
                EXPECT_GE(std::min(middle.x, middle.y), radius) << rings;
                EXPECT_LE(middle.x + radius, kDesignSize.width) << rings;
            }
            ++rings;
        }
        journey::followTutorialHint(game);
    }
    EXPECT_EQ(rings, 4);
}

TEST_F(TutorialTest, ATapSkipsTheWaitAfterATextButNotItsTyping) {
    game.setup.showsTutorials = true;
    game.start();
    game.tap(kScreenCentre);
    game.waitFor([&] { return game.showsLabel(Txt::GuideWelcome); });
    game.step(2);
    game.tap(kScreenCentre);
    EXPECT_TRUE(game.runUntil([&] { return game.showsLabel(Txt::GuideStory1); }, 1.5F));
    // Long enough for the wait that the tap cut short to have run out. If it were still counting,
    // it would now carry the player past this text.
    game.run(2.8F);
    EXPECT_TRUE(game.showsLabel(Txt::GuideStory1)) << "the skipped wait must not end a second time";
}

TEST_F(TutorialTest, TheWelcomePointsAtTheRealLandmarkClearOfItsTextBox) {
    game.setup.showsTutorials = true;
    game.start();
    game.waitFor([&] { return game.popup<WelcomeTutorial>()->pointedButton(); });
    // The overlay shows a copy of the menu's button; it has to lie exactly over the real one, or
    // the player would learn the wrong place.
    const Rect copy = game.popup<WelcomeTutorial>()->pointedButton()->worldBounds();
    EXPECT_EQ(copy.centre(), game.pictures(Pic::MenuPlay).at(0)->worldBounds().centre());
    EXPECT_TRUE(copy.intersection(game.pictures(Pic::TutorialTextBox).at(0)->worldBounds()).empty());
}

TEST_F(TutorialTest, TheTypewriterAddsWholeCharactersAndFinishesOnce) {
    using enum AniWriteText::Progress;
    game.start();
    Label* label = ui::label("", 20);
    AniWriteText* typewriter = AniWriteText::create(label);
    typewriter->startAni("");
    EXPECT_EQ(typewriter->update(1), Idle);

    typewriter->startAni("Đồng");
    // After 0.025 seconds two characters are out, which take five bytes in UTF-8; cutting by bytes
    // would split a letter. At 0.045 seconds all four are shown.
    EXPECT_EQ(typewriter->update(0.025F), Typing);
    EXPECT_EQ(label->text(), "Đồ");
    EXPECT_EQ(typewriter->update(0.02F), Typing);
    EXPECT_EQ(label->text(), "Đồng");
    // The update that shows the last character still says Typing. Finished comes once, on a later
    // update, and then Idle, so a caller that acts on Finished acts a single time.
    EXPECT_EQ(typewriter->update(0.01F), Finished);
    EXPECT_EQ(typewriter->update(1), Idle);

    typewriter->startAni("");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(typewriter->update(1), Finished);
    EXPECT_EQ(label->text(), "Đồng");
}

TEST(ScriptedSwipeTest, CountsOnlyAFingerThatFollowsTheHand) {
    struct Case {
        const char* what;
        int from;
        int to;
        /// From the first cell's centre.
        std::vector<Vec2> path;
        bool done;
    };
    // The limits lie between neighbouring cases. A finger may start up to 40 from the centre on
    // either axis, but not 41. It must travel 50 from where it went down, so -40 to 10 is enough
    // and 49 is not. Moving back from 30 to -15, or 41 off the line, spoils the swipe for good
    // even if the finger later reaches 90. Cell 7 lies above cell 0, as rows hold seven cells.
    const Case cases[] = {
        {"just far enough", 44, 45, {{0, 0}, {20, 0}, {40, 0}, {50, 0}}, true},
        {"too short", 44, 45, {{0, 0}, {49, 0}}, false},
        {"from the edge of the piece", 44, 45, {{-40, 40}, {10, 40}}, true},
        {"from beside the piece", 44, 45, {{-41, 0}, {60, 0}}, false},
        {"turning back", 44, 45, {{0, 0}, {30, 0}, {-15, 0}, {20, 0}, {90, 0}}, false},
        {"straying", 44, 45, {{0, 0}, {20, 41}, {90, 0}}, false},
        {"leftward", 6, 5, {{0, 0}, {-50, 0}}, true},
        {"the wrong way", 6, 5, {{0, 0}, {30, 0}, {60, 0}}, false},
        {"upward", 0, 7, {{0, 0}, {10, 50}}, true},
    };
    for (const Case& test : cases) {
        const Moveplaytype move = Moveplaytype::swipe(test.from, test.to, 0);
        ScriptedSwipe swipe;
        swipe.begin(move, move.point + test.path.front());
        int done = 0;
        // Adds up how often the swipe is reported as done: a good path must report it exactly
        // once. The first point was already given to begin().
        for (std::size_t i = 1; i < test.path.size(); ++i) done += swipe.moveTo(move.point + test.path[i]);
        EXPECT_EQ(done, test.done ? 1 : 0) << test.what;
    }
}

}  // namespace
