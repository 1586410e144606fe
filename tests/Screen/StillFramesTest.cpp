// A still screen draws no frame; whatever moves on it still draws its own, on time.

#include "Dialog/GiftCodeDialog.h"
#include "Model/GameManager.h"
#include "Play/BattleLayout.h"
#include "Play/Lightning/StormEfx.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class StillFramesTest : public GameTest {
protected:
    StillFramesTest() { game.setup.draws = true; }

    /// Steps `seconds` of play and gives the frames that were drawn, counting from 1.
    std::vector<int> framesDrawnIn(float seconds) {
        std::vector<int> drawn;
        for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
            game.step();
            if (game.runningEngine().drawIfWanted()) drawn.push_back(frame);
        }
        return drawn;
    }
    /// Plays until a second goes by without a frame.
    void settle() {
        game.settle();
        for (int tries = 0; tries < 30 && !framesDrawnIn(1).empty(); ++tries) {
        }
    }
};

TEST_F(StillFramesTest, TheStillMenuDrawsNothingUntilItIsTouched) {
    game.start();
    settle();
    EXPECT_TRUE(framesDrawnIn(3).empty());
    game.tapPicture(Pic::MenuGiftCode);
    EXPECT_FALSE(framesDrawnIn(0.5F).empty()) << "the popup slides in";
}

TEST_F(StillFramesTest, TheManaCountdownDrawsOnceASecond) {
    game.start();
    GameManager& manager = *GameManager::Instance();
    ASSERT_TRUE(manager.addMana(10 - manager.getMana()));
    game.settle();
    framesDrawnIn(1);
    const std::vector<int> drawn = framesDrawnIn(3);
    EXPECT_GE(drawn.size(), 3U);
    EXPECT_LE(drawn.size(), 4U);
}

TEST_F(StillFramesTest, AnEmptyFieldsCursorBlinksAndHoldsStillBehindText) {
    game.start();
    game.tapPicture(Pic::MenuGiftCode);
    ASSERT_TRUE(game.popup<GiftCodeDialog>());
    settle();
    game.tap(kScreenCentre);
    // Half a second to fade in, one to hold, half a second to fade out.
    const std::vector<int> blink = framesDrawnIn(2);
    ASSERT_FALSE(blink.empty());
    EXPECT_LE(blink.front(), 2);
    EXPECT_GT(blink.size(), 40U);
    EXPECT_LT(blink.size(), 80U) << "the cursor holds still for a second";
    game.type("TIDE");
    framesDrawnIn(0.5F);
    EXPECT_TRUE(framesDrawnIn(2).empty());
}

TEST_F(StillFramesTest, ABoltDrawsEachTimeItIsBentAnewAndNothingOnceItHasGone) {
    game.start();
    settle();
    auto* bolt = director().scene()->add(makeStorm<StormEfx>(), {});
    bolt->initStorm({100, 300}, {600, 900}, battle::kStrikeBolt);
    // A quarter of a second, drawn each time from frames picked anew, and bent anew every fourth frame.
    bolt->setLifeTime(0.25F);
    const std::vector<int> drawn = framesDrawnIn(0.5F);
    EXPECT_GE(drawn.size(), 4U);
    EXPECT_LE(drawn.back(), 17) << "a bolt that has gone draws no more";
    EXPECT_TRUE(framesDrawnIn(0.5F).empty());
}

}  // namespace
