/*
 * Scrolls a container inside a clipped view by changing its position, which serves as the content
 * offset. `motion_` decides what `update` does: measure the finger's speed during a drag, slow a
 * glide, or advance a timed trip. Lifting the finger turns a drag into a glide, and a glide that
 * comes to rest beyond the range turns into a return trip. Drags, glides and trips all move the
 * content through `moveContent`, which tells `onScrolled` and the delegate.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/Ease.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kDragSlop = 8;     // along the direction, before the content follows
constexpr float kTapSlop = 50;     // any way at all, before a touch is no longer a tap
constexpr float kOverdrag = 0.4F;  // how much of a drag beyond an end the content follows
constexpr float kSpeedWindow = 0.1F;
constexpr float kTopSpeed = 6000;
constexpr float kRestSpeed = 30;
constexpr float kStepsPerSecond = 60;
constexpr float kSpeedKept = 0.95F;  // from one step to the next
constexpr float kSpeedKeptBeyondEnd = 0.5F;
constexpr float kReturnSeconds = 0.2F;

/// Where content at `at` goes when pulled by `delta`, held back beyond the range from `low` to `high`.
float pull(float at, float delta, float low, float high) {
    const float inside = std::clamp(at, low, high);
    // Undoes the holding back to find where the finger alone would have put the content. In a
    // range from -100 to 0, content at 20 stands for a finger at 50; a pull of 10 makes that 60,
    // and the content goes to 24.
    const float finger = inside + (at - inside) / kOverdrag + delta;
    const float end = std::clamp(finger, low, high);
    return end + (finger - end) * kOverdrag;
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : container_(container ? container : make<Node>()) {
    Node::setSize(viewSize);
    container_->setAnchor(anchor::kBottomLeft);
    container_->setPosition({});
    // Qualified, since this class's own `addChild` would put the container into itself.
    Node::addChild(container_);
    listener_ = listen({.touchBegan = [this](const Touch& touch) { return beginTouch(touch); },
                        .touchMoved = [this](const Touch& touch) { moveTouch(touch); },
                        .touchEnded = [this](const Touch&) { endTouch(true); },
                        .touchCancelled = [this](const Touch&) { endTouch(false); }});
}

void ScrollView::addChild(Node* child, int z, int tag) {
    container_->addChild(child, z, tag);
}

void ScrollView::removeChild(Node* child, bool cleanUp) {
    container_->removeChild(child, cleanUp);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    // Cleared first, so that `endTouch` does not report the end of a press while the view leaves
    // the scene.
    pressing_ = false;
    endTouch(false);
    Layer::onExit();
}

void ScrollView::drawTree(Renderer& renderer, const Pen& pen) {
    renderer.withScissor(pen.transform.bounds(Rect(size())), [&] { Layer::drawTree(renderer, pen); });
}

// The offset.

Vec2 ScrollView::minContainerOffset() {
    // A view 300 high over content 1000 high gives -700. Content smaller than the view gives a
    // positive number.
    const Vec2 scale = container_->scale();
    return {width() - contentSize().width * scale.x, height() - contentSize().height * scale.y};
}

Vec2 ScrollView::clamped(Vec2 offset) {
    const Vec2 least = minContainerOffset();
    // The axes clamp in opposite orders, which matters when the content is smaller than the view:
    // with a least offset of 100 both ways, it is held at x 0 and y 100, the upper left.
    return {std::min(std::max(offset.x, least.x), 0.F), std::max(std::min(offset.y, 0.F), least.y)};
}

void ScrollView::setContentOffset(Vec2 offset) {
    // A glide or trip would move the content on at the next update. A drag goes on from the new
    // offset.
    if (!dragging()) motion_ = Motion::Still;
    moveContent(bounces_ ? offset : clamped(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    trip_ = {contentOffset(), bounces_ ? offset : clamped(offset), seconds};
    motion_ = Motion::Travelling;
}

void ScrollView::moveContent(Vec2 offset) {
    if (offset == contentOffset()) return;
    container_->setPosition(offset);
    onScrolled();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// The finger.

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) endTouch(false);
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (!touchEnabled_ || !containsWorldPoint(touch.location)) return false;
    touched_ = true;
    // A touch during a glide only stops it and does not count as a press.
    if (motion_ != Motion::Gliding) {
        pressing_ = true;
        onPressed(touch.location);
    } else if (clamped(contentOffset()) == contentOffset()) {
        finishScroll();
    } else {
        scrollTo(clamped(contentOffset()), kReturnSeconds);
        // Reported now. The trip is left as `Travelling`, so `travel` does not report it again on
        // arrival.
        if (delegate_) delegate_->scrollViewFinishScroll(this);
    }
    return true;
}

bool ScrollView::takeOverDrag(const Touch& touch) {
    if (!touchEnabled_ || !isDrag(touch)) return false;
    // `moveTouch` ignores moves without this, and `beginTouch` may not have run for this touch.
    touched_ = true;
    director().input().addFollower(this, listener_);
    beginDrag(touch);
    return true;
}

void ScrollView::moveTouch(const Touch& touch) {
    if (!touched_) return;
    if (dragging()) {
        dragBy(alongDirection(touch.previous, touch.location));
    } else if (isDrag(touch)) {
        beginDrag(touch);
    } else if (distance(touch.start, touch.location) >= kTapSlop) {
        // Reached by moves that are no drag, such as a sideways one in a vertical view.
        endPress(false);
    }
}

void ScrollView::endTouch(bool lifted) {
    touched_ = false;
    if (dragging()) {
        motion_ = Motion::Gliding;
        // Without speed, the next `glide` either finishes at once or sends the content back into
        // the range.
        if (!lifted || clamped(contentOffset()) != contentOffset()) velocity_ = {};
    }
    endPress(lifted);
}

void ScrollView::endPress(bool tapped) {
    if (std::exchange(pressing_, false)) onPressEnded(tapped);
}

Vec2 ScrollView::alongDirection(Vec2 fromWorld, Vec2 toWorld) const {
    const Vec2 delta = toLocal(toWorld) - toLocal(fromWorld);
    return {direction_ == Direction::Vertical ? 0 : delta.x,
            direction_ == Direction::Horizontal ? 0 : delta.y};
}

bool ScrollView::isDrag(const Touch& touch) const {
    return draggable_ && alongDirection(touch.start, touch.location).length() > kDragSlop;
}

void ScrollView::beginDrag(const Touch& touch) {
    motion_ = Motion::Dragging;
    velocity_ = movedThisFrame_ = {};
    strokes_.clear();
    endPress(false);
    // Measured from the start of the touch, so the slop is made up and not lost: a drag noticed
    // after 9 units moves the content by 9.
    dragBy(alongDirection(touch.start, touch.location));
}

void ScrollView::dragBy(Vec2 delta) {
    // Adds up the moves between two updates, until `measureSpeed` takes the sum. It counts the
    // finger's way, not the content's.
    movedThisFrame_ += delta;
    const Vec2 at = contentOffset();
    if (!bounces_) return moveContent(clamped(at + delta));
    // Clamping both ends keeps `low` from exceeding `high`, as `std::clamp` requires. For content
    // smaller than the view, the two are equal.
    const Vec2 low = clamped(minContainerOffset());
    const Vec2 high = clamped({});
    moveContent({pull(at.x, delta.x, low.x, high.x), pull(at.y, delta.y, low.y, high.y)});
}

// Motion.

void ScrollView::update(float dt) {
    switch (motion_) {
        case Motion::Still:
            return;
        case Motion::Dragging:
            return measureSpeed(dt);
        case Motion::Gliding:
            return glide(dt);
        case Motion::Returning:
        case Motion::Travelling:
            return travel(dt);
    }
}

void ScrollView::measureSpeed(float dt) {
    if (dt <= 0) return;
    strokes_.push_front({std::exchange(movedThisFrame_, {}), dt});
    Stroke recent{{}, 0};
    std::size_t count = 0;
    // Newest first, until the window is filled: with frames of 0.03 seconds, four strokes count
    // and older ones are dropped. A finger held still adds empty strokes, so its speed fades
    // before it lifts.
    for (; count < strokes_.size() && recent.seconds < kSpeedWindow; ++count)
        recent = {recent.moved + strokes_[count].moved, recent.seconds + strokes_[count].seconds};
    strokes_.resize(count);
    velocity_ = recent.moved.normalized() * std::min(recent.moved.length() / recent.seconds, kTopSpeed);
}

void ScrollView::stopGlideAt(int step) {
    // The speed per step is cut to a whole number, so a `step` of 1 stops any glide slower than
    // 120 units a second.
    if (motion_ == Motion::Gliding && static_cast<int>(velocity_.length() / kStepsPerSecond) <= step)
        velocity_ = {};
}

void ScrollView::glide(float dt) {
    const Vec2 at = contentOffset();
    if (velocity_.length() < kRestSpeed) {
        if (clamped(at) == at) return finishScroll();
        scrollTo(clamped(at), kReturnSeconds);
        // Must follow `scrollTo`, which sets `Travelling`; only `Returning` makes `travel` report
        // the finish.
        motion_ = Motion::Returning;
        return;
    }
    const Vec2 next = at + velocity_ * dt;
    const Vec2 inside = clamped(next);
    const auto kept = [&](bool beyondEnd) {
        if (beyondEnd && !bounces_) return 0.F;
        // The power makes the slowing independent of the frame rate: a frame of 1/30 second counts
        // as two steps and keeps 0.95 squared, about 0.9.
        return std::pow(beyondEnd ? kSpeedKeptBeyondEnd : kSpeedKept, dt * kStepsPerSecond);
    };
    // Each axis slows by itself, so one that has met its end does not brake the other.
    velocity_ = {velocity_.x * kept(next.x != inside.x), velocity_.y * kept(next.y != inside.y)};
    moveContent(bounces_ ? next : inside);
}

void ScrollView::travel(float dt) {
    trip_.elapsed += dt;
    // A trip of 0 seconds fails this test and goes straight to its target, without a division by
    // zero.
    if (trip_.elapsed < trip_.seconds)
        return moveContent(trip_.from +
                           (trip_.to - trip_.from) * ease::quadOut(trip_.elapsed / trip_.seconds));
    // Set to `Still` before the move, so that a new motion started from `onScrolled` or the
    // delegate is not overwritten.
    const bool returned = std::exchange(motion_, Motion::Still) == Motion::Returning;
    moveContent(trip_.to);
    if (returned && running() && delegate_) delegate_->scrollViewFinishScroll(this);
}

void ScrollView::finishScroll() {
    // Before the delegate is told, so that it can start another scroll from there.
    motion_ = Motion::Still;
    if (delegate_) delegate_->scrollViewFinishScroll(this);
}

}  // namespace engine
