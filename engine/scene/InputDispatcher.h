#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// Hands touches and keys to the listeners of a scene, front to back. Who may hear an event is settled
/// before the first of them is called, so a listener added during an event does not receive it.
/// One finger at a time: the first finger down drives the touch until it is lifted, and the others are not
/// heard, neither as they go down, nor move, nor lift. The same finger going down again cancels its touch.
class InputDispatcher {
public:
    void setScene(Node* scene) { scene_ = scene; }

    /// `finger` tells the fingers apart, as the system numbers them while they are down.
    void touchBegan(Vec2 location, int finger = 0);
    void touchMoved(Vec2 location, int finger = 0);
    void touchEnded(Vec2 location, int finger = 0);
    /// Ends every finger's touch.
    void touchCancelled();
    /// Has `listener` of `node` follow the rest of the touch in progress, though it was not offered its
    /// start.
    void addFollower(Node* node, Listener* listener) { followers_.push_back({node, listener}); }

    void keyPressed(Key key) { sendKey(&InputHandlers::keyPressed, key); }
    void keyReleased(Key key) { sendKey(&InputHandlers::keyReleased, key); }

private:
    struct Receiver {
        Ref<Node> node;
        Ref<Listener> listener;

        bool listening() const { return node->running() && !listener->removed(); }
    };
    using TouchPhase = std::function<void(const Touch&)> InputHandlers::*;
    using KeyPhase = std::function<void(Key)> InputHandlers::*;

    static void collect(Node* node, std::optional<Vec2> touched, std::vector<Receiver>& receivers);
    void moveTo(Vec2 location);
    void sendTouch(const std::vector<Receiver>& receivers, TouchPhase phase) const;
    void sendKey(KeyPhase phase, Key key);

    Ref<Node> scene_;
    Touch touch_;
    /// The finger that drives the touch in progress.
    std::optional<int> finger_;
    std::vector<Receiver> followers_;
};

}  // namespace engine
