#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

/// The four touch phases of a screen or a popup. They are heard after the buttons and views inside it, and
/// are not swallowed.
class TouchTarget {
public:
    /// Answers whether the other phases should follow.
    virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
    virtual void onTouchCancelled(const engine::Touch& /*touch*/) {}

    void unRegisterTouch();

protected:
    ~TouchTarget() = default;

    /// Does nothing while it is listening already.
    void listenForTouches(engine::Node* node);

private:
    engine::Ref<engine::Listener> touches_;
};

/// Backspace counts as Back everywhere.
constexpr bool isBackKey(engine::Key key) {
    return key == engine::Key::Back || key == engine::Key::Backspace;
}
