/*
 * Checks actions and timers on a node by stepping the stage frame by frame, sixty to the second.
 * The callback from count() raises `calls`, which shows whether and when something ran, while the
 * node's own values show how far it got.
 */
#include "engine/actions/Actions.h"

#include "engine/Stage.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class ActionsTest : public Stage {
protected:
    Action* count() {
        return act::call([this] { ++calls; });
    }

    Node* node = scene()->add(make<Node>(), {0, 0});
    int calls = 0;
};

TEST_F(ActionsTest, ASequenceKeepsTimeAcrossItsStepsAndEndsExactlyOnItsGoal) {
    // Twenty delays of 0.025 s make 30 frames and the move another 30, so the count falls on frame
    // 60. Each delay lasts one and a half frames; rounding each up to two would take 40 frames
    // instead of 30.
    node->runAction(act::sequence(
        {act::repeat(act::delay(0.025F), 20),
         act::together({act::moveTo(0.5F, {33.3, 7}, ease::backOut), act::fadeOut(0.1F)}), count()}));
    step(59);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), Vec2(33.3, 7));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionsTest, RelativeMovesAddUpAndRotationTakesTheShortWay) {
    node->setRotation(350);
    node->runAction(act::moveBy(0.5F, {10, 0}));
    node->runAction(act::moveBy(1, {0, 20}));
    node->runAction(act::rotateTo(1, 10));
    step(30);
    // From 350 to 10 the short way is 20 degrees through 0, so halfway reads 0, not 180.
    EXPECT_NEAR(node->rotation(), 0, 0.01);
    step(30);
    EXPECT_NEAR(distance(node->position(), {10, 20}), 0, 0.001);
}

TEST_F(ActionsTest, TimeRunsOnlyInTheSceneAndCleanUpEndsIt) {
    // Keeps the node alive while it is out of the scene.
    const Ref<Node> held = node;
    node->runAction(act::forever(count()));
    node->schedule("tick", 0.05F, [this](float) { calls += 100; });
    node->removeFromParent(false);
    step(3);
    EXPECT_EQ(calls, 0);

    scene()->addChild(node);
    step(3);
    // Three frames give three counts and one tick of 0.05 s: 3 + 100. Removal with `false` had
    // kept both, while the plain removal below ends them.
    EXPECT_EQ(calls, 103);

    node->removeFromParent();
    scene()->addChild(node);
    step(3);
    EXPECT_EQ(calls, 103);
}

TEST_F(ActionsTest, ACallbackMayRemoveItsOwnNodeAndNothingAfterItRuns) {
    const Weak<Node> watched = node;
    node->runAction(act::forever(act::sequence({act::call([&] {
                                                    // Drops the last reference to the node, yet the next
                                                    // line still uses it, so it must live until the
                                                    // callback returns.
                                                    node->removeFromParent();
                                                    node->setX(1);
                                                }),
                                                count()})));
    node->runAction(count());
    node->schedule("tick", 0, [this](float) { ++calls; });
    step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(ActionsTest, CallbacksMayReplaceTheirOwnActionOrTimer) {
    constexpr int kTag = 4;
    node->runAction(act::sequence({act::call([&] {
                                       // Stops the very sequence that is running, so its count()
                                       // must not follow. The new move needs 0.1 s, six frames.
                                       node->stopAction(kTag);
                                       node->runAction(act::moveTo(0.1F, {5, 5}), kTag);
                                   }),
                                   count()}),
                    kTag);
    node->schedule("once", 0, [&](float) { node->schedule("once", 10, [this](float) { ++calls; }); });
    step();
    EXPECT_TRUE(node->hasAction(kTag));
    step(6);
    EXPECT_EQ(node->position(), Vec2(5, 5));
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionsTest, AStallIsCappedAndTheBackgroundTakesNoTime) {
    node->runAction(act::moveBy(1, {100, 0}));
    // One step of five seconds, unlike step(n), which counts frames. It is cut to 0.1 s, a tenth
    // of the way to 100.
    engine().step(5);
    EXPECT_NEAR(node->x(), 10, 0.01);

    director().stopAnimation();
    step(10);
    director().startAnimation();
    // The first step after coming back takes no time either, so x stays at 10.
    engine().step(5);
    EXPECT_NEAR(node->x(), 10, 0.01);
}

TEST_F(ActionsTest, AnAnimationShowsEachFrameForItsTimeAndStaysOnTheLast) {
    auto* sprite = scene()->add(make<Sprite>(), {0, 0});
    sprite->runAction(
        act::animate({{nullptr, {0, 0, 1, 1}}, {nullptr, {1, 0, 1, 1}}, {nullptr, {2, 0, 1, 1}}}, 0.1F));
    // Each picture lasts six frames. The totals are 5, 7, 13 and 73 frames, which fall on columns
    // 0, 1, 2 and 2.
    for (const auto& [frames, column] : {std::pair{5, 0}, {2, 1}, {6, 2}, {60, 2}}) {
        step(frames);
        EXPECT_EQ(sprite->frame().rect.x, column);
    }
}

}  // namespace
}  // namespace engine
