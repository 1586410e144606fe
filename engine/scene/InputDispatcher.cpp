/*
 * Gathers the listeners for an event into a list, then calls those still listening. The ones that
 * accept a touch's start become `followers_`, which get its moves and its end or cancellation.
 * Handlers may change the scene or the followers at any point, so the lists being walked are
 * copies that hold references.
 */
#include "engine/scene/InputDispatcher.h"

namespace engine {

void InputDispatcher::collect(Node* node, std::optional<Vec2> touched, std::vector<Receiver>& receivers) {
    if (!node || (touched && !node->visible())) return;
    const bool reachesChildren = !touched || node->showsChildrenAt(*touched);
    const auto& children = node->children();
    // Children are sorted by rising z and walked from the back: with z of -1, 0 and 2 the order is
    // 2, 0, the node itself, -1. Where the children do not show, only the node's own listeners are
    // gathered.
    auto child = reachesChildren ? children.rbegin() : children.rend();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) collect(*child, touched, receivers);
    for (Listener* listener : node->listeners_) receivers.push_back({node, listener});
    for (; child != children.rend(); ++child) collect(*child, touched, receivers);
}

void InputDispatcher::touchBegan(Vec2 location, int finger) {
    if (finger_ && *finger_ != finger) return;
    // This ends the same finger's earlier touch and clears `finger_`, so it must come before the
    // new touch is set up.
    touchCancelled();
    finger_ = finger;
    touch_ = {location, location, location};
    std::vector<Receiver> receivers;
    collect(scene_, location, receivers);
    for (const Receiver& receiver : receivers) {
        const InputHandlers& handlers = receiver.listener->handlers();
        if (!receiver.listening() || !handlers.touchBegan || !handlers.touchBegan(touch_)) continue;
        followers_.push_back(receiver);
        if (handlers.swallowsTouches) break;
    }
}

void InputDispatcher::touchMoved(Vec2 location, int finger) {
    // An empty `finger_` differs from every number, so a move without a touch stops here as well.
    if (finger_ != finger) return;
    moveTo(location);
    sendTouch(std::vector(followers_), &InputHandlers::touchMoved);
}

void InputDispatcher::touchEnded(Vec2 location, int finger) {
    if (finger_ != finger) return;
    finger_.reset();
    moveTo(location);
    // The list is emptied before the handlers run, so a touch begun by one of them keeps its own
    // followers.
    sendTouch(std::exchange(followers_, {}), &InputHandlers::touchEnded);
}

void InputDispatcher::touchCancelled() {
    finger_.reset();
    sendTouch(std::exchange(followers_, {}), &InputHandlers::touchCancelled);
}

void InputDispatcher::moveTo(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
}

void InputDispatcher::sendTouch(const std::vector<Receiver>& receivers, TouchPhase phase) const {
    for (const Receiver& receiver : receivers) {
        const auto& handler = receiver.listener->handlers().*phase;
        if (receiver.listening() && handler) handler(touch_);
    }
}

void InputDispatcher::sendKey(KeyPhase phase, Key key) {
    std::vector<Receiver> receivers;
    collect(scene_, std::nullopt, receivers);
    for (const Receiver& receiver : receivers) {
        const auto& handler = receiver.listener->handlers().*phase;
        if (receiver.listening() && handler) handler(key);
    }
}

}  // namespace engine
