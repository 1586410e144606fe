/*
 * Swaps scenes, converts surface pixels to design units and moves time on. `step` runs the
 * scheduler before the work waiting from other threads, and neither while animation is stopped.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/GameThread.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// After a stall the game carries on from where it was rather than leaping ahead.
constexpr float kLongestStep = 0.1F;

}  // namespace

void Director::createView(std::string title, Size frame) {
    title_ = std::move(title);
    viewport_ = Rect(frame);
}

Vec2 Director::viewScale() const {
    if (!hasView()) return {1, 1};
    return {viewport_.width / designSize_.width, viewport_.height / designSize_.height};
}

Vec2 Director::toDesign(Vec2 pixel) const {
    // With the viewport at (100, 0) and a scale of (2, 1.5), pixel (300, 150) gives (100, 100).
    return Affine::of({viewport_.x, viewport_.y}, 0, viewScale()).inverse().apply(pixel);
}

void Director::runScene(Node* scene) {
    input_.reset();
    if (Node* old = scene_) {
        old->onExit();
        old->cleanUp();
    }
    // Until here `scene_` holds the old scene, through its exit and clean-up.
    scene_ = scene;
    input_.setScene(scene);
    if (scene) scene->onEnter();
}

void Director::stopAnimation() {
    input_.reset();
    animating_ = false;
    skipsTime_ = true;
}

void Director::step(float dt) {
    if (!animating_) return;
    // A `dt` of 2.5 counts as 0.1 and a negative one as 0. The flag is spent by the first step
    // after a restart.
    scheduler().step(std::exchange(skipsTime_, false) ? 0 : std::clamp(dt, 0.F, kLongestStep));
    runWaitingWork();
}

Director& director() {
    return perRun<Director>();
}

}  // namespace engine
