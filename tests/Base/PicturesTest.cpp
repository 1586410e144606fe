// Sprites from picture ids, and the animations cut from them.

#include <filesystem>

#include "Base/BaseAction.h"
#include "Base/FrameTest.h"
#include "ParserData/Res.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

using PicturesTest = GameTest;

TEST_F(PicturesTest, PackedAndPlainPicturesDecodeOnceAndReachTheScreen) {
    // Pictures are decoded only when the game draws; otherwise no more than their size is read.
    game.setup.draws = true;
    game.launch();
    const std::pair<Pic, Size> cases[] = {{Pic::Spinner, {360, 360}},
                                          {Pic::Splash, {720, 1200}},
                                          {Pic::BoltSheet, {768, 192}},
                                          {Pic::None, {}}};
    for (const auto& [id, size] : cases) {
        EXPECT_EQ(MySprite::create(id)->size(), size) << static_cast<int>(id);
        // The sprite and the lookup must share one texture object, which shows that the picture
        // was not decoded twice.
        EXPECT_EQ(MySprite::create(id)->frame().texture.get(), MySprite::getTexttureCacle(id));
    }

    // Adds up the colour of every pixel on the screen. Only the ratio of two such sums is used, so
    // the scale does not matter.
    const auto light = [this] {
        double sum = 0;
        for (const Color pixel : game.screenshot().pixels) sum += pixel.r + pixel.g + pixel.b;
        return sum;
    };
    const double splash = light();
    make<BaseDialog>()->show();
    // The dialog must leave about 65 percent of the light, as a black cover of 35 percent opacity
    // would.
    EXPECT_NEAR(light() / splash, 0.65, 0.02);
}

TEST_F(PicturesTest, ACutOffContainerGivesNoTextureUntilItIsWholeAgain) {
    // Booted once just to find where the built container folder lies. The game then starts again
    // on a copy, so the damage below never touches the built files.
    game.boot();
    const TempFolder assets;
    std::filesystem::copy(files().fullPath("datar"), assets / "datar");
    game.stop();
    game.setup.assetFolder = assets.path();
    game.boot();
    Res::getInstance()->initRes(Language::Default);

    const DataResZip& entry = *Res::getInstance()->pictureEntry(Pic::Spinner);
    const std::string whole = files().read(entry.containers[0]);
    // Cuts off the picture's last byte: with offset 100 and size 50 it keeps 149 bytes of the 150
    // needed.
    ASSERT_TRUE(files().write(entry.containers[0], whole.substr(0, entry.offsets[0] + entry.size - 1)));
    EXPECT_EQ(MySprite::getTexttureCacle(Pic::Spinner), nullptr);
    ASSERT_TRUE(files().write(entry.containers[0], whole));
    // The earlier failure must not be remembered; the same id is read again from the mended file.
    EXPECT_NE(MySprite::getTexttureCacle(Pic::Spinner), nullptr);
}

using PresetsTest = FrameTest;

TEST_F(PresetsTest, APresetWaitsPlaysItsOwnFramesOnceAndGoes) {
    BaseLayer* layer = open("a")->getLayer();
    auto* bomb = AniBomb::create();
    // Another preset is set going between the bomb's creation and its run, so frames shared
    // between presets would show up in the rectangle checked below. The weak reference does not
    // keep the sprite alive.
    const Weak<Sprite> looping = AniBlood::create()->runAc(layer, {}, BaseAction::kForever, 0.02F, 1, 0);
    int ends = 0;
    const Weak<Sprite> sprite = bomb->runAcWithCb(layer, {}, 2, 0.1F, 1, 0.5F, [&] { ++ends; });
    game.run(0.4F);
    EXPECT_FALSE(sprite->visible());
    // By now 1.15 seconds have passed, of which the first 0.5 were the wait. The frame on show is
    // the one in the second column and second row of cells 192 wide and high.
    game.run(0.75F);
    EXPECT_TRUE(sprite->visible());
    EXPECT_EQ(sprite->frame().rect, Rect(192, 192, 192, 192));

    // At 2.95 seconds the end has not been reported; by 3.05 it has, once, and the sprite is gone
    // while the endless one plays on.
    game.run(1.8F);
    EXPECT_EQ(ends, 0);
    game.run(0.1F);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite.get(), nullptr);
    EXPECT_NE(looping.get(), nullptr);
}

TEST_F(PresetsTest, AHomingMoveEndsWhereItsQuarryLastStood) {
    ProbeScreen* screen = open("a");
    Node* quarry = screen->add(make<Node>(), {100, 0});
    Node* hunter = screen->add(make<Node>(), {});
    hunter->runAction(CusTomeMoveTo::create(1, quarry));
    // The quarry reaches (100, 300) at 0.5 seconds and is removed at 0.6, well before the hunter's
    // move of 1 second ends. The move has to finish from the last place it saw, without the node.
    quarry->runAction(act::sequence({act::moveTo(0.5F, {100, 300}), act::delay(0.1F), act::removeSelf()}));
    game.run(1.1F);
    EXPECT_EQ(hunter->position(), Vec2(100, 300));
}

}  // namespace
