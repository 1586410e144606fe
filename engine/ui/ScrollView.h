#pragma once

#include <deque>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// The content has moved, for whatever reason.
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    /// What a drag set moving has come to rest inside the bounds, or has been caught by a new touch.
    virtual void scrollViewFinishScroll(ScrollView* /*view*/) {}
};

/// A window onto content that a finger drags. Its `size` is the window's; children added to it go into
/// `container()`, which is also where to look for them. It shares its touches with what lies below.
/// Content smaller than the window rests at the upper left.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    explicit ScrollView(Size viewSize, Node* container = nullptr);

    void addChild(Node* child, int z = 0, int tag = kNoTag) override;
    void removeChild(Node* child, bool cleanUp = true) override;
    Node* container() const { return container_; }
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size) { container_->setSize(size); }

    Direction direction() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    /// Not owned; it is called only for as long as the view is used or in the running scene.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    /// Off, the content stops dead at its ends.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Off, the content does not follow a finger, though taps still count.
    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool touchEnabled() const { return touchEnabled_; }
    /// Switching off lets go of the touch in progress.
    void setTouchEnabled(bool enabled);

    /// The content's lower-left corner in the window: from `minContainerOffset` up to (0, 0).
    Vec2 contentOffset() const { return container_->position(); }
    /// Ends any motion. Only a view that bounces can be put out of bounds.
    void setContentOffset(Vec2 offset);
    /// Moves there over time, unless a drag interrupts. Its end is not a finished scroll.
    void scrollTo(Vec2 offset, float seconds = 0.15F);
    virtual Vec2 minContainerOffset();

    bool dragging() const { return motion_ == Motion::Dragging; }
    /// Whether the content is being dragged or moves by itself.
    bool moving() const { return motion_ != Motion::Still; }
    /// Cuts a glide short once it covers no more than `step` whole units in a sixtieth of a second.
    void stopGlideAt(int step);

    /// For a control inside the view that has swallowed a touch. Answers true, and follows the touch from
    /// here on, once it has become a drag along the view's direction.
    bool takeOverDrag(const Touch& touch);

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void drawTree(Renderer& renderer, const Pen& pen) override;
    bool showsChildrenAt(Vec2 world) const override { return containsWorldPoint(world); }

    /// The nearest offset at which the content may rest.
    Vec2 clamped(Vec2 offset);
    /// Moves the content and leaves its motion alone.
    void moveContent(Vec2 offset);

    virtual void onScrolled() {}
    /// A finger has come down on content at rest; `onPressEnded` follows when it lifts or wanders off.
    virtual void onPressed(Vec2 /*world*/) {}
    virtual void onPressEnded(bool /*tapped*/) {}

private:
    enum class Motion { Still, Dragging, Gliding, Returning, Travelling };

    struct Trip {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
    };
    /// One frame of a drag.
    struct Stroke {
        Vec2 moved;
        float seconds;
    };

    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(bool lifted);
    void endPress(bool tapped);
    Vec2 alongDirection(Vec2 fromWorld, Vec2 toWorld) const;
    bool isDrag(const Touch& touch) const;
    void beginDrag(const Touch& touch);
    void dragBy(Vec2 delta);

    void measureSpeed(float dt);
    void glide(float dt);
    void travel(float dt);
    void finishScroll();

    Ref<Node> container_;
    Ref<Listener> listener_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    bool bounces_ = true;
    bool draggable_ = true;
    bool touchEnabled_ = true;

    bool touched_ = false;
    bool pressing_ = false;
    Motion motion_ = Motion::Still;
    Vec2 movedThisFrame_;
    std::deque<Stroke> strokes_;
    Vec2 velocity_;
    Trip trip_;
};

}  // namespace engine
