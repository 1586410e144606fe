/*
 * Connects the four touch handlers to a node through one listener. A non-null `touches_` means it
 * is listening, so another node can be taken only after unRegisterTouch().
 */
#include "Base/TouchTarget.h"

using namespace engine;

void TouchTarget::listenForTouches(Node* node) {
    if (touches_ || !node) return;
    touches_ = node->listen({.touchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                             .touchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                             .touchEnded = [this](const Touch& touch) { onTouchEnded(touch); },
                             .touchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
}

void TouchTarget::unRegisterTouch() {
    // The member is already null when remove() runs.
    if (touches_) std::exchange(touches_, nullptr)->remove();
}
