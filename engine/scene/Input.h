#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// One finger, in the design space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class Key { Other = 0, Back = 6, Backspace = 7 };

/// Hears input on behalf of a node while that node is in the running scene. Leave out what is not wanted.
struct InputHandlers {
    /// Answers whether to follow this touch; only then do the other phases arrive.
    std::function<bool(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    std::function<void(const Touch&)> touchCancelled;
    /// A touch this listener follows is offered to nobody further back.
    bool swallowsTouches = false;

    std::function<void(Key)> keyPressed;
    std::function<void(Key)> keyReleased;
};

/// Made by `Node::listen`.
class Listener : public RefCounted {
public:
    explicit Listener(InputHandlers handlers) : handlers_(std::move(handlers)) {}

    /// It hears nothing more, not even the rest of the event being handed out.
    void remove() { removed_ = true; }
    bool removed() const { return removed_; }
    const InputHandlers& handlers() const { return handlers_; }

private:
    InputHandlers handlers_;
    bool removed_ = false;
};

}  // namespace engine
