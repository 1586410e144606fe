/*
 * Checks a finger against a scripted swipe: begin fixes the start and direction, and moveTo then
 * adds up the distance covered along that direction.
 */
#include "Play/Tutorial/BattleScript.h"

#include <utility>

using engine::Vec2;

namespace {

constexpr float kSlack = 40;
constexpr float kSwipeLength = 50;

}  // namespace

bool ScriptedSwipe::begin(const Moveplaytype& move, Vec2 touch) {
    origin_ = move.point;
    direction_ = move.direction();
    travel_ = 0;
    const Vec2 miss = touch - origin_;
    finger_.reset();
    if (std::abs(miss.x) <= kSlack && std::abs(miss.y) <= kSlack) finger_ = touch;
    return finger_.has_value();
}

bool ScriptedSwipe::moveTo(Vec2 touch) {
    // The finger is let go first and put back only if it may go on, so success, straying and
    // turning back all end the swipe.
    const std::optional<Vec2> last = std::exchange(finger_, std::nullopt);
    if (!last) return false;
    const Vec2 step = touch - *last;
    const float forward = step.x * direction_.x + step.y * direction_.y;
    const float astray = direction_.x == 0 ? touch.x - origin_.x : touch.y - origin_.y;
    if (std::abs(astray) > kSlack || forward <= -kSlack) return false;

    travel_ += forward;
    if (travel_ >= kSwipeLength) return true;
    finger_ = touch;
    return false;
}
