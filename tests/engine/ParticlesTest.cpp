/*
 * Runs emitters in a real scene of 100 by 100 units and judges them by the pixels, draw calls and
 * fill that the renderer gives. The drawing tests advance whole frames with step and call shoot
 * before they look, since pixel reads the last shot and not the live scene. The last test needs no
 * drawing and checks how a property list becomes a config.
 */
#include "engine/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using ParticlesTest = Stage;

/// One still, white, square particle that lives for a second.
ParticleConfig oneSquare() {
    // At 1000 a second, one frame of 1/60 s is due some 16 births, so the capacity of 1 is filled
    // in the first step.
    return {.capacity = 1,
            .duration = 0,
            .emissionRate = 1000,
            .startSize = {6},
            .endColor = {{1, 1, 1, 1}},
            .texture = make<Texture>(Image::filled(1, 1, colors::kWhite))};
}

TEST_F(ParticlesTest, ParticlesStayOnScreenStayInTheParentOrFollowTheEmitter) {
    // The square is born at 0 + 10 = 10, then the parent moves to 20 and the emitter to 50. Free
    // stays at 10, Relative gives 20 + 10 = 30 and Grouped 20 + 50 = 70.
    const std::pair<ParticleSpace, int> cases[] = {
        {ParticleSpace::Free, 10}, {ParticleSpace::Relative, 30}, {ParticleSpace::Grouped, 70}};
    for (const auto& [space, x] : cases) {
        scene()->removeAllChildren();
        Node* parent = scene()->add(make<Node>(), {0, 50});
        auto* emitter = parent->add(make<ParticleSystem>(oneSquare()), {10, 0});
        emitter->config().space = space;
        step();
        parent->setX(20);
        emitter->setX(50);
        shoot();
        EXPECT_EQ(pixel(x, 50), colors::kWhite) << x;
    }
}

TEST_F(ParticlesTest, AParticleFliesAndFallsAndItsFinishedEmitterLeaves) {
    ParticleConfig config = oneSquare();
    config.speed = {100};
    config.gravity = {0, -320};
    config.removeWhenFinished = true;
    scene()->add(make<ParticleSystem>(config), {10, 90});
    // Half a second and a frame: x reaches 10 + 100 × 0.5 = 60, y falls to about 90 - 320 × 0.25 /
    // 2 = 50, and a square of 6 still covers 47.
    step(31);
    shoot();
    EXPECT_EQ(pixel(60, 47), colors::kWhite);
    step(31);
    EXPECT_TRUE(scene()->children().empty());
}

TEST_F(ParticlesTest, EachPresetGlowsInOneBatchWithinItsCapacity) {
    for (const auto preset :
         {ParticleConfig::fire, ParticleConfig::sun, ParticleConfig::galaxy, ParticleConfig::meteor}) {
        scene()->removeAllChildren();
        auto* emitter = scene()->add(make<ParticleSystem>(preset()), {50, 50});
        step(300);
        shoot();
        EXPECT_NE(pixel(50, 50), colors::kBlack);
        EXPECT_EQ(engine().renderer()->drawCalls(), 1);
        EXPECT_LE(static_cast<int>(emitter->particleCount()), preset().capacity);
    }
}

TEST_F(ParticlesTest, LightsBornTogetherInOnePlaceDrawAsOneOfTheirSummedLight) {
    constexpr ColorF kDim{0.04F, 0.02F, 0.08F, 1};
    constexpr int kTogether = 10;
    ParticleConfig config = oneSquare();
    config.capacity = kTogether;
    config.emissionRate = 1e5F;
    config.startSize = {20};
    config.startColor = config.endColor = {kDim};
    config.blend = Blend::Additive;
    scene()->add(make<ParticleSystem>(config), {50, 50});
    step();
    shoot();
    // In bytes one light is 10, 5 and 20, so ten give 100, 50 and 200. One square of 20 × 20 on
    // 100 × 100 is a fill of 0.04.
    EXPECT_EQ(pixel(50, 50), (Color{100, 50, 200, 255})) << "ten times the light of one";
    EXPECT_NEAR(engine().renderer()->sentFill().screens, 0.04, 1e-4) << "the fill of one";

    // Lights of more than a full channel together are split where they would overflow.
    scene()->removeAllChildren();
    config.capacity = 2 * kTogether;
    scene()->add(make<ParticleSystem>(config), {50, 50});
    step();
    shoot();
    // Twenty blues of 20 make 400, past the 255 of a channel, so two squares are drawn and the
    // fill doubles.
    EXPECT_EQ(pixel(50, 50), (Color{200, 100, 255, 255}));
    EXPECT_NEAR(engine().renderer()->sentFill().screens, 0.08, 1e-4);
}

TEST_F(ParticlesTest, APropertyListIsReadAndAnythingElseRefused) {
    const auto config = ParticleConfig::parse(R"(<plist><dict>
        <key>maxParticles</key><integer>99999999</integer>
        <key>speed</key><real>12.5</real> <key>speedVariance</key><real>2</real>
        <key>finishParticleSize</key><real>-1</real>
        <key>startColorGreen</key><real>0.5</real>
        <key>blendFuncDestination</key><integer>1</integer></dict></plist>)",
                                              "");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->capacity, 2000);
    EXPECT_EQ(config->speed.base, 12.5);
    EXPECT_EQ(config->speed.spread, 2);
    EXPECT_FALSE(config->endSize);
    EXPECT_EQ(config->startColor.base.g, 0.5);
    EXPECT_EQ(config->blend, Blend::Additive);
    EXPECT_FALSE(ParticleConfig::parse("<plist><dict>", ""));
    EXPECT_EQ(ParticleConfig::load("missing.plist").capacity, 0);
}

}  // namespace
}  // namespace engine
