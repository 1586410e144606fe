// What a battle's pictures cost in memory: nothing is kept that no frame of it draws.

#include <functional>

#include "Base/MySprite.h"
#include "Model/GameManager.h"
#include "ParserData/Res.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/PlayScreen.h"
#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Skeleton.h"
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

    /// Whether the picture is decoded, with the driver, or on its way to either.
    static bool wanted(Texture* texture) { return texture->holdsPixels() || texture->decoding(); }

    /// The sheets of the skills that the player's special attack shows.
    std::vector<Texture*> specialAttackSheets() {
        std::vector<Texture*> sheets;
        const UIHeroConfig& look = GameManager::Instance()->heroLook(game.app().player().hero);
        for (const FireNode& step : look.specialAttack) {
            for (const auto* part : {step.bullet ? &step.bullet->skill : nullptr, &step.skill}) {
                if (part && *part && (*part)->config)
                    sheets.push_back(MySprite::getTexttureCacle((*part)->config->picture));
            }
        }
        return sheets;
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

TEST_F(BattlePicturesTest, SheetsThatOnlySpecialsShowWaitUntilOneReachesTheBoardOrIsFired) {
    game.start();
    BattleBot bot(game);
    bot.enter(0);
    playUntilItsTurn(bot);
    // What every move may show is with the driver by now.
    Texture* hint = MySprite::getTexttureCacle(Pic::HintArrow);
    game.waitForThreads([&] { return hint->uploaded(); });
    // The bomb's aura is one of the specials' looks, and stays through a while with no bomb on the board.
    const Ref<Skeleton> aura = make<Skeleton>();
    ASSERT_TRUE(
        aura->load("conf/spine/play/Effect/skeleton.json", "conf/spine/play/Effect/image.atlas.txt", 1));
    game.run(2);
    EXPECT_TRUE(wanted(aura->sheet()));

    // Their files are read on another thread, and the battle holds what comes, whatever lets go of the
    // pictures that nothing holds.
    const auto sheetsRead = [] {
        return textures().find(Res::getImg(Pic::ExplosionSheet)) &&
               textures().find(Res::getImg(Pic::BoltSheet));
    };
    game.waitForThreads(sheetsRead);
    textures().removeUnused();
    EXPECT_TRUE(sheetsRead());
    Texture* burst = MySprite::getTexttureCacle(Pic::ExplosionSheet);
    Texture* bolt = MySprite::getTexttureCacle(Pic::BoltSheet);
    const std::vector<Texture*> skills = specialAttackSheets();
    ASSERT_FALSE(skills.empty());
    for (Texture* sheet : skills) EXPECT_FALSE(wanted(sheet)) << "before any special attack";

    PlayScreen& battle = bot.battle();
    const auto board = [&](const char* picture) { return [&bot, picture] { bot.arrange(picture); }; };
    const struct {
        const char* what;
        std::function<void()> happens;
        std::vector<Texture*> ready;
        std::vector<Texture*> waiting;
    } kCases[] = {
        {"a laser", board("....... ....... ....... ...0l... ....... ....... ......."), {bolt}, {burst}},
        {"a colour bomb", board("....... ....... ....... ...*... ....... ....... ......."), {bolt}, {burst}},
        {"a bomb", board("....... ....... ....... ...0b... ....... ....... ......."), {bolt, burst}, {}},
        {"the magic item", [&] { battle.userItem(BattleItem::Magic); }, {bolt, burst}, {}},
    };
    for (const auto& [what, happens, ready, waiting] : kCases) {
        // As at the end of a battle, so that each case starts with nothing of the others.
        textures().letGoOfNeverShown();
        EXPECT_FALSE(wanted(bolt) || wanted(burst)) << "before " << what;
        happens();
        for (Texture* sheet : ready) EXPECT_TRUE(wanted(sheet)) << what;
        for (Texture* sheet : waiting) EXPECT_FALSE(wanted(sheet)) << what;
    }

    battle.playerFighter()->fire({.kind = 1}, battle.rivalFighter());
    for (Texture* sheet : skills) EXPECT_TRUE(wanted(sheet)) << "once the special attack is fired";
}

}  // namespace
