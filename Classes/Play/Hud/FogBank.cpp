/*
 * Drifts four clouds to the right, wrapping them round, until the time given to rollIn runs out.
 */
#include "Play/Hud/FogBank.h"

#include "Base/MySprite.h"

using namespace engine;

namespace {

constexpr float kDriftSpeed = 200;
constexpr float kLeavesAtX = 1100;
constexpr float kReturnsAtX = -250;

}  // namespace

void FogBank::rollIn(float seconds) {
    secondsLeft_ = seconds;
    // A second call during a fog restarts it instead of doubling the clouds.
    removeAllChildren();
    add(MySprite::create(Pic::FogCloud1), {-360, 420});
    add(MySprite::create(Pic::FogCloud2), {-500, 300});
    add(MySprite::create(Pic::FogCloud1), {-800, 410});
    add(MySprite::create(Pic::FogCloud2), {-1100, 300});
    scheduleUpdate();
}

void FogBank::update(float dt) {
    for (Node* cloud : children()) {
        const float x = cloud->x() + kDriftSpeed * dt;
        // The last cloud starts at -1100 and needs 11 seconds to reach the wrapping point.
        cloud->setX(x < kLeavesAtX ? x : kReturnsAtX);
    }
    secondsLeft_ -= dt;
    if (secondsLeft_ > 0) return;
    removeAllChildren();
    unscheduleUpdate();
}
