/*
 * Switches the menus and scroll views below a layer with one bounded recursive walk, and runs the
 * enter and exit callbacks after the engine's own handling.
 */
#include "Base/BaseLayer.h"

#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// The count runs 5, 4, 3, 2, 1, 0, -1, and the node reached at -1 is still switched before the
// walk stops.
constexpr int kControlDepth = 5;

}  // namespace

void BaseLayer::enableControl() {
    switchChildren(true);
}

void BaseLayer::disableControl() {
    switchChildren(false);
}

void BaseLayer::switchChildren(bool on) {
    for (Node* child : std::vector(children())) setControl(child, on, kControlDepth);
}

void BaseLayer::setControl(Node* node, bool on, int depth) {
    if (!node) return;
    if (auto* view = dynamic_cast<ScrollView*>(node)) view->setTouchEnabled(on);
    if (auto* menu = dynamic_cast<Menu*>(node)) menu->setEnabled(on);
    if (depth < 0) return;
    for (Node* child : std::vector(node->children())) setControl(child, on, depth - 1);
}

void BaseLayer::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (Node* child : children()) child->setOpacity(opacity);
}

void BaseLayer::onEnter() {
    Layer::onEnter();
    // Runs a copy, so a callback that replaces or clears `entered_` does not destroy the function
    // being run.
    if (const auto callback = entered_) callback();
}

void BaseLayer::onExit() {
    Layer::onExit();
    if (const auto callback = exited_) callback();
}
