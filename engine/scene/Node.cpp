/*
 * Keeps the tree of nodes: ownership of children, their z order, entering and leaving the running
 * scene, transforms and drawing. `children_` stays sorted by z, which drawing relies on to go from
 * back to front. Enter and exit callbacks may rearrange the tree, so loops that run them walk a
 * copy and check each child again.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere outlives its parent and must not keep pointing to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    if (tag != kNoTag) child->tag_ = tag;
    insertInOrder(child);
    // Entering comes last, when the child already has its parent and its place in the list.
    if (running_) child->onEnter();
}

void Node::insertInOrder(Node* child) {
    // A child goes after those of equal z: a new 0 among -1, 0, 0, 5 lands just before the 5, in
    // front of the older zeros.
    const auto after =
        std::ranges::upper_bound(children_, child->z_, {}, [](const Node* node) { return node->z_; });
    children_.emplace(after, child);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;
    if (child->running_) child->onExit();
    if (cleanUp) child->cleanUp();
    // An exit callback may have moved it already.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(children_)) Node::removeChild(child);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->Node::removeChild(this, cleanUp);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Node* node) { return node->tag_; });
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::childByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [name](const Node* node) { return node->name_ == name; });
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setZ(int z) {
    // An unchanged z keeps the node's place among its equals; a changed one puts it after those
    // already there.
    if (std::exchange(z_, z) == z || !parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(this);
}

void Node::onEnter() {
    running_ = true;
    wake();
    for (Node* child : std::vector(children_)) {
        // A child added to a running node by a callback has entered already, and `running_` keeps
        // it from entering twice.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    // The callback is called through a copy, as it may replace `exitCallback_` while it runs.
    if (const auto callback = exitCallback_) callback();
    for (Node* child : std::vector(children_)) {
        if (!running_ && child->parent_ == this && child->running_) child->onExit();
    }
}

bool Node::shown() const {
    return running_ && visible_ && (!parent_ || parent_->shown());
}

Affine Node::toParent() const {
    const Size box = size();
    const Vec2 pivot{anchor_.x * box.width, anchor_.y * box.height};
    // The pivot is placed first, then the origin is worked back from it, so rotation and scale
    // turn about the anchor. A 100 by 50 box anchored at its centre, at (200, 100) with scale 2,
    // gets its origin at (100, 50). When not placed by anchor, `position_` is the unscaled
    // lower-left corner.
    Affine transform = Affine::of(placedByAnchor_ ? position_ : position_ + pivot, rotation_, scale_);
    const Vec2 origin = transform.apply(-pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Listener* Node::listen(InputHandlers handlers) {
    // `Listener::remove` only marks a listener; marked ones leave the list here.
    std::erase_if(listeners_, [](const Listener* listener) { return listener->removed(); });
    return listeners_.emplace_back(make<Listener>(std::move(handlers)));
}

void Node::visit(Renderer& renderer, const Pen& outer) {
    if (visible_) drawTree(renderer, {outer.transform * toParent(), outer.tint * tint_});
}

void Node::drawTree(Renderer& renderer, const Pen& pen) {
    const Pen forChildren{pen.transform, tintsChildren_ ? pen.tint : colors::kWhite};
    std::size_t next = 0;
    // Children below zero are drawn behind the node, the rest in front of it.
    // `InputDispatcher::collect` walks the exact reverse, so the two orders must change together.
    while (next < children_.size() && children_[next]->z_ < 0)
        children_[next++]->visit(renderer, forChildren);
    draw(renderer, pen);
    while (next < children_.size()) children_[next++]->visit(renderer, forChildren);
}

}  // namespace engine
