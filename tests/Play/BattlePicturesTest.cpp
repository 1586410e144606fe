// What a battle's pictures cost in memory: nothing is kept that no frame of it draws.

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "support/BattleBot.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class BattlePicturesTest : public GameTest {
protected:
    static constexpr int kDrawnEvery = 8;

    BattlePicturesTest() { game.setup.draws = true; }

    /// Steps, drawing every frame, until the board awaits the player's move.
    void playUntilItsTurn(BattleBot& bot) {
        game.afterStep = [this](double) { game.runningEngine().draw(); };
        bot.awaitTurn();
    }
};

TEST_F(BattlePicturesTest, EffectsAreDecodedBeforeTheFirstMoveAndThoseNeverShownLetGoAtTheEnd) {
    game.start();
    BattleBot bot(game);
    bot.enter(0);
    playUntilItsTurn(bot);
    // The strikes and effects wait, decoded, for the moves that would show them.
    game.waitForThreads([] { return textures().neverShownBytes() > 0; }, 10);

    // The rest is drawn a frame in every few, so that the test stays quick where drawing is slow, as under an
    // emulator; what the battle's end lets go does not depend on it.
    int frame = 0;
    game.afterStep = [&](double) {
        if (++frame % kDrawnEvery == 0) game.runningEngine().draw();
    };
    game.app().rival().hp = 1;
    bot.playToTheEnd();
    EXPECT_EQ(textures().neverShownBytes(), 0U);
}

}  // namespace
