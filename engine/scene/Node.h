#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Listener;
class Renderer;
struct InputHandlers;
struct Pen;

constexpr int kNoTag = -1;

/// Anchor points, as shares of a node's size.
namespace anchor {
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kLeft{0, 0.5};
constexpr Vec2 kCentre{0.5, 0.5};
constexpr Vec2 kRight{1, 0.5};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5, 1};
constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

/// A place in the scene. Its position counts from the lower-left corner of its parent's box, y up;
/// rotation is in degrees, clockwise. Any callback may change the tree, its own node included.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    // The tree.

    /// Children with a negative z are drawn behind their parent, equal z in order of arrival.
    /// A child that has a parent already is taken from it.
    virtual void addChild(Node* child, int z = 0, int tag = kNoTag);
    /// Places `child`, adds it and hands it back.
    template <class T>
    T* add(T* child, Vec2 position, int z = 0, int tag = kNoTag) {
        child->setPosition(position);
        addChild(child, z, tag);
        return child;
    }
    /// With `cleanUp` the actions and timers of the child and all below it end; without, they only wait.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren();
    void removeFromParent(bool cleanUp = true);

    Node* parent() const { return parent_; }
    /// In drawing order. Copy it before a loop that may add or remove children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    Node* childByName(std::string_view name) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int z() const { return z_; }
    void setZ(int z);

    // Place and look.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Off, the node is placed by its lower-left corner and only scales and turns about its anchor.
    void setPlacedByAnchor(bool placed) { placedByAnchor_ = placed; }

    /// The content box, before scaling.
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float width() const { return size().width; }
    float height() const { return size().height; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, inside nothing hidden, and in the running scene.
    bool shown() const;

    std::uint8_t opacity() const { return tint_.a; }
    virtual void setOpacity(std::uint8_t opacity) { tint_.a = opacity; }
    /// The tint; its alpha is left to `setOpacity`.
    Color color() const { return tint_.withAlpha(255); }
    void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    /// Whether tint and opacity pass down to the children. They do not unless asked.
    void setTintsChildren(bool tints) { tintsChildren_ = tints; }

    Affine toParent() const;
    Affine toWorld() const;
    Vec2 toWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// The content box in the parent's space, and in the design space.
    Rect bounds() const { return toParent().bounds(Rect(size())); }
    Rect worldBounds() const { return toWorld().bounds(Rect(size())); }
    bool containsWorldPoint(Vec2 world) const { return Rect(size()).contains(toLocal(world)); }

    // Time. Actions, updates and timers run only while the node is in the running scene.

    bool running() const { return running_; }
    /// Called when the node leaves the running scene, before its children do.
    void setExitCallback(std::function<void()> callback) { exitCallback_ = std::move(callback); }

    void runAction(Action* action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;
    /// Holds this node's own actions where they are.
    void setActionsPaused(bool paused) { actionsPaused_ = paused; }

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate() { updates_ = false; }
    /// Calls `tick` with the time since its last call, every `interval` seconds and at most once a frame.
    /// A timer with the same key is replaced.
    void schedule(std::string_view key, float interval, std::function<void(float)> tick);
    void unschedule(std::string_view key);

    /// Ends the actions, updates and timers of this node and all below it.
    void cleanUp();

    // Input.

    /// What is drawn later is asked first. Nothing hidden or clipped away is touched.
    Listener* listen(InputHandlers handlers);

    /// Draws the node and all below it. `outer` is its parent's pen.
    void visit(Renderer& renderer, const Pen& outer);

protected:
    /// Overrides call these two, which take the children along.
    virtual void onEnter();
    virtual void onExit();
    virtual void update(float /*dt*/) {}

    /// The node's own picture, drawn between its children of negative z and the rest.
    virtual void draw(Renderer& /*renderer*/, const Pen& /*pen*/) {}
    /// The node with its children; an override wraps it in a clip.
    virtual void drawTree(Renderer& renderer, const Pen& pen);
    /// False where the node clips its children away.
    virtual bool showsChildrenAt(Vec2 /*world*/) const { return true; }

private:
    friend class Director;
    friend class InputDispatcher;
    friend class Scheduler;

    struct RunningAction {
        Ref<Action> action;  // null once stopped
        int tag;
    };
    struct Timer;

    void insertInOrder(Node* child);
    void stop(RunningAction& running);
    void wake();
    bool hasWork() const;
    void stepActions(float dt);
    void stepTimers(float dt);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    int tag_ = kNoTag;
    int z_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    Color tint_;
    bool placedByAnchor_ = true;
    bool visible_ = true;
    bool tintsChildren_ = false;

    bool running_ = false;
    bool scheduled_ = false;
    bool updates_ = false;
    bool actionsPaused_ = false;
    std::vector<RunningAction> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<Ref<Listener>> listeners_;
    std::function<void()> exitCallback_;
};

}  // namespace engine
