// Which frames are drawn: one that would look like the last one drawn is left out.

#include <thread>

#include "engine/WidgetStage.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

class FramesTest : public WidgetStage {
protected:
    FramesTest() {
        scene()->add(make<ColorLayer>(colors::kBlue, Size(40, 40)), {10, 10});
        sprite->setColor({200, 200, 200});
        scene()->add(label, {50, 80});
        settle();
    }

    /// Steps a frame and says whether it was drawn.
    bool presents() {
        step();
        return engine().drawIfWanted();
    }
    /// Steps until a frame is no longer drawn.
    void settle() {
        for (int frame = 0; frame < 600 && presents(); ++frame) {
        }
        ASSERT_FALSE(presents());
    }
    /// Of the next `frames`, those that were drawn, counting from 1.
    std::vector<int> drawnOf(int frames) {
        std::vector<int> drawn;
        for (int frame = 1; frame <= frames; ++frame) {
            if (presents()) drawn.push_back(frame);
        }
        return drawn;
    }

    /// A picture file that nobody has begun to decode: the first frame that shows it would have to.
    static Ref<Texture> fileTexture(const char* name, Color color) {
        Image::filled(30, 30, color).savePng(files().fullPath(name));
        const std::string bytes = files().read(name);
        return make<Texture>(*Image::measure(bytes), bytes);
    }
    /// Steps until a frame is drawn, at most five seconds of real time.
    bool presentsWithin5Seconds() {
        for (int waited = 0; waited < 5000; ++waited) {
            if (presents()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    Ref<Texture> picture = make<Texture>(Image::filled(8, 8, colors::kWhite), Texture::Use::Patchable);
    Sprite* sprite = scene()->add(make<Sprite>(picture), {70, 30});
    Label* label = make<Label>("still", kFont, 12);
};

TEST_F(FramesTest, AStillSceneIsDrawnOnceAndThenNoMoreWhileNothingChanges) {
    EXPECT_TRUE(drawnOf(120).empty());
    // Setting what is already there changes nothing.
    label->setText("still");
    sprite->setPosition(sprite->position());
    sprite->setColor(sprite->color());
    EXPECT_TRUE(drawnOf(2).empty());
    // Only a frame that was drawn, or a lost picture, counts.
    engine().forgetDrawnFrame();
    EXPECT_EQ(drawnOf(3), std::vector{1});
    EXPECT_TRUE(engine().frameWanted() == false);
}

TEST_F(FramesTest, EachChangeToTheSceneDrawsOneFrame) {
    Node* extra = scene()->add(make<ColorLayer>(colors::kRed, Size(5, 5)), {90, 90});
    settle();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"added",
         [&] {
             scene()->add(make<ColorLayer>(colors::kGreen, Size(5, 5)), {1, 90});
         }},
        {"removed", [&] { extra->removeFromParent(); }},
        {"moved", [&] { sprite->setX(sprite->x() + 0.25F); }},
        {"scaled", [&] { sprite->setScale(1.5F); }},
        {"turned", [&] { sprite->setRotation(10); }},
        {"recoloured", [&] { sprite->setColor(colors::kRed); }},
        {"faded", [&] { sprite->setOpacity(100); }},
        {"hidden", [&] { sprite->setVisible(false); }},
        {"shown", [&] { sprite->setVisible(true); }},
        {"brought forward", [&] { sprite->setZ(5); }},
        {"relabelled", [&] { label->setText("moved"); }},
        {"given another picture",
         [&] { sprite->setTexture(make<Texture>(Image::filled(8, 8, colors::kRed))); }},
        {"its picture patched",
         [&] {
             sprite->setTexture(picture);
             presents();
             picture->patch(0, 0, Image::filled(2, 2, colors::kBlack));
         }},
        {"the view resized",
         [&] {
             director().setViewport({0, 0, 50, 50});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(presents()) << name;
        settle();
    }
}

TEST_F(FramesTest, WhatMovesByItselfIsDrawnWhileItMovesAndOnlyThen) {
    sprite->runAction(act::moveBy(0.1F, {10, 0}));
    EXPECT_EQ(drawnOf(10).size(), 6U) << "the last step of the move ends it";

    // A timer that blinks the label each quarter of a second draws at the blinks alone.
    label->schedule("blink", 0.25F, [this](float) { label->setVisible(!label->visible()); });
    EXPECT_EQ(drawnOf(60), (std::vector{15, 30, 45, 60}));
    label->unschedule("blink");

    ParticleConfig sparks{.capacity = 5,
                          .duration = 0.2F,
                          .emissionRate = 100,
                          .speed = {50},
                          .life = {0.2F},
                          .startSize = {4},
                          .texture = make<Texture>(Image::filled(1, 1, colors::kWhite))};
    scene()->add(make<ParticleSystem>(sparks), {50, 50});
    const std::vector<int> sparkFrames = drawnOf(60);
    ASSERT_FALSE(sparkFrames.empty());
    EXPECT_EQ(sparkFrames.front(), 1);
    EXPECT_LT(sparkFrames.back(), 40) << "the finished emitter draws no more";
}

TEST_F(FramesTest, APoseAndAPictureThatArrivesEachDrawAFrame) {
    files().write("puppet.json", R"({"bones": [{"name": "root"}],
      "slots": [{"name": "arm", "bone": "root", "picture": "arm"}],
      "animations": [{"name": "wave", "length": 0.5,
                      "tracks": [{"bone": "root", "channel": "rotate", "keys": [[0, 0], [0.5, 90]]}]}]})");
    files().write("puppet.atlas", "sheet sheet.png 20 4 1\ncut arm 0 0 20 4 0 2\n");
    Image::filled(20, 4, colors::kWhite).savePng(files().fullPath("sheet.png"));
    auto* puppet = scene()->add(make<Skeleton>(), {50, 50});
    ASSERT_TRUE(puppet->load("puppet.json", "puppet.atlas", 1));
    puppet->setAnimation(0, "wave", false);
    EXPECT_GE(drawnOf(40).size(), 29U);
    settle();

    Image::filled(6, 6, colors::kGreen).savePng(files().fullPath("late.png"));
    bool arrived = false;
    textures().loadAsync("late.png", [&](Texture* texture) {
        sprite->setTexture(texture);
        arrived = true;
    });
    for (int frame = 0; frame < 1000 && !arrived; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
        if (!arrived) {
            EXPECT_FALSE(engine().drawIfWanted());
        }
    }
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(engine().drawIfWanted());
}

TEST_F(FramesTest, AFrameIsKeptBackWhileAPictureItShowsIsDecodedAndTheLastStaysUp) {
    engine().setKeepsFramesBack(true);
    const auto shown = [&] { return engine().device()->readPixels().at(50, 50); };
    const Color before = shown();
    auto* late = scene()->add(make<Sprite>(fileTexture("green.png", colors::kGreen)), {50, 50});
    EXPECT_FALSE(presents());
    EXPECT_TRUE(engine().keepsFrameBack());
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(presentsWithin5Seconds());
    EXPECT_FALSE(engine().keepsFrameBack());
    EXPECT_EQ(shown(), colors::kGreen);

    // A frame kept back that comes to look like the last one sent is no longer waited for.
    Ref<Texture> green = late->frame().texture;
    late->setTexture(fileTexture("red.png", colors::kRed));
    EXPECT_FALSE(presents());
    late->setTexture(green);
    EXPECT_FALSE(presents());
    EXPECT_FALSE(engine().keepsFrameBack());
}

// The pictures of the first frame, and of the first in a new context, decode while the driver warms up:
// by the time that frame comes they are ready, with no frame asking.
TEST_F(FramesTest, AtLaunchAndInANewContextTheScenesPicturesDecodeBeforeAFrameIsAsked) {
    const auto decodedWithin5Seconds = [](const Texture& texture) {
        for (int waited = 0; waited < 5000 && !texture.decoded(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return texture.decoded();
    };
    const Ref<Texture> green = fileTexture("green.png", colors::kGreen);
    scene()->add(make<Sprite>(green), {50, 50});
    // Without an application nothing launches, but the device is made ready all the same.
    EXPECT_FALSE(engine().launch());
    EXPECT_TRUE(decodedWithin5Seconds(*green));

    EXPECT_TRUE(presents());
    ASSERT_TRUE(green->uploaded());
    ASSERT_FALSE(green->decoded()) << "sent to the driver, the picture keeps no pixels";
    ASSERT_TRUE(window().renewContext());
    ASSERT_TRUE(engine().renewContext());
    EXPECT_TRUE(decodedWithin5Seconds(*green));
    EXPECT_TRUE(presents());
    EXPECT_EQ(engine().device()->readPixels().at(50, 50), colors::kGreen);
}

TEST_F(FramesTest, GlyphsTooManyToRasteriseInOneFrameAreMadeOverSeveralAndShownOnlyWhenAllAre) {
    engine().setKeepsFramesBack(true);
    const Image before = engine().device()->readPixels();
    // Every printable letter of the first 256, outlined, none rasterised yet: far more than a frame may
    // spend on them.
    std::string letters;
    int count = 0;
    for (char32_t letter = U'!'; letter <= U'\u00ff'; ++letter) {
        if (letter > U'~' && letter < U'\u00c0') continue;
        letters += letter < 0x80 ? std::string{static_cast<char>(letter)}
                                 : std::string{static_cast<char>(0xc0 | letter >> 6),
                                               static_cast<char>(0x80 | (letter & 0x3f))};
        ++count;
    }
    for (const float size : {60, 45}) {
        auto* sign = scene()->add(make<Label>(letters, kFont, size), {0, size});
        sign->setOutline(colors::kBlack, 3);
    }
    const int rasterisedBefore = glyphAtlas().rasterisedCount();
    const auto rasterised = [&] { return glyphAtlas().rasterisedCount() - rasterisedBefore; };

    EXPECT_FALSE(presents());
    EXPECT_TRUE(engine().keepsFrameBack());
    const int inTheFirstFrame = rasterised();
    EXPECT_GT(inTheFirstFrame, 0);
    int framesKeptBack = 1;
    while (!presents()) {
        ASSERT_LT(++framesKeptBack, 600);
        EXPECT_TRUE(engine().device()->readPixels().pixels == before.pixels)
            << "the picture up stays until all are made";
    }
    EXPECT_EQ(rasterised(), count * 4) << "each letter and its outline, at each size";
    EXPECT_LT(inTheFirstFrame, rasterised());
    EXPECT_FALSE(engine().keepsFrameBack());

    // What was shown is the labels whole, as a frame sent at once draws them.
    const Image shown = engine().device()->readPixels();
    engine().draw();
    EXPECT_TRUE(engine().device()->readPixels().pixels == shown.pixels);
    EXPECT_FALSE(shown.pixels == before.pixels);
}

// A step that has built a screen has spent much of its frame: what the new picture needs waits a frame, but
// never two, or a machine whose every step is long would show nothing new.
TEST_F(FramesTest, AfterALongStepAFrameSendsNoPictureToTheDriverAndIsKeptBackForTheNextToDoIt) {
    engine().setKeepsFramesBack(true);
    struct Case {
        const char* name;
        std::vector<int> stepMilliseconds;
        int sentAtFrame;
    };
    const Case cases[] = {
        {"a usual step", {0}, 1},
        {"a long step", {50, 0}, 2},
        {"two long steps", {50, 50}, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<Texture> picture = make<Texture>(Image::filled(30, 30, colors::kGreen));
        Sprite* shown = scene()->add(make<Sprite>(picture), {50, 50});
        shown->setVisible(false);
        // The steps run through the same code before the sprite shows, so that what they take as a rule is
        // known, even under an emulator where code is slow the first time it runs.
        bool shows = false;
        std::size_t steps = 0;
        shown->schedule("slow", 0, [&](float) {
            int milliseconds = 0;
            if (shows) {
                shown->setVisible(true);
                milliseconds = steps < each.stepMilliseconds.size() ? each.stepMilliseconds[steps] : 0;
                ++steps;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        });
        for (int frame = 0; frame < 10; ++frame) ASSERT_FALSE(presents());
        shows = true;
        // A slow machine may keep the frame that sent it back one frame more, for what sending it took.
        int sentAtFrame = 0;
        bool shownYet = false;
        for (int frame = 1; frame <= 10 && !shownYet; ++frame) {
            shownYet = presents();
            if (sentAtFrame == 0 && picture->uploaded()) sentAtFrame = frame;
        }
        EXPECT_EQ(sentAtFrame, each.sentAtFrame);
        EXPECT_TRUE(shownYet);
        EXPECT_EQ(engine().device()->readPixels().at(50, 50), colors::kGreen);
        shown->removeFromParent();
        settle();
    }
}

TEST_F(FramesTest, AFrameGatheredBeforeAPictureOfItWasDecodedIsGatheredAgainToKnowWhatItCovers) {
    engine().setKeepsFramesBack(true);
    const Ref<Texture> opaque = fileTexture("opaque.png", colors::kGreen);
    Renderer& renderer = *engine().renderer();
    const auto gather = [&] {
        renderer.beginFrame(director().viewport(), director().designSize());
        renderer.drawRect({}, opaque, {0, 0, 1, 1}, Rect(director().designSize()));
        renderer.endFrame();
    };
    gather();
    // Its decoding ends after the frame was gathered, before it is asked for.
    opaque->prepare();
    EXPECT_FALSE(renderer.wanted()) << "drawn as if it were see-through";
    gather();
    ASSERT_TRUE(renderer.wanted());
    renderer.submit();
    EXPECT_EQ(renderer.sentFill().blended, 0);
}

TEST_F(FramesTest, TouchesAndKeysWaitWhileAFrameIsKeptBackAndThenActInTurn) {
    engine().setKeepsFramesBack(true);
    std::string heard;
    const auto listening = [&](Node* node, char name) {
        node->listen(
            {.touchBegan = [&heard, name](const Touch&) { return !(heard += name).empty(); },
             .touchEnded = [&heard, name](const Touch&) { heard += static_cast<char>(std::toupper(name)); },
             .swallowsTouches = true,
             .keyReleased = [&heard, name](Key) { heard += '#'; }});
    };
    listening(scene()->add(make<Node>(), {0, 0}), 'a');
    // A finger goes down on what is shown, and a cover that swallows touches comes up with a new picture.
    director().input().touchBegan({50, 50});
    auto* cover = scene()->add(make<Sprite>(fileTexture("cover.png", colors::kGreen)), {50, 50}, 1);
    listening(cover, 'b');
    EXPECT_FALSE(presents());
    ASSERT_TRUE(engine().keepsFrameBack());
    director().input().touchEnded({50, 50});
    director().input().keyReleased(Key::Back);
    director().input().touchBegan({50, 50});
    director().input().touchEnded({50, 50});
    step(3);
    EXPECT_EQ(heard, "a") << "nothing acts on a picture not shown yet";
    EXPECT_TRUE(presentsWithin5Seconds());
    EXPECT_EQ(heard, "aA##bB") << "once it is up, each acts in the order it came";

    // With the picture up, a touch acts at once.
    director().input().touchBegan({50, 50});
    EXPECT_EQ(heard, "aA##bBb");
}

}  // namespace
}  // namespace engine
