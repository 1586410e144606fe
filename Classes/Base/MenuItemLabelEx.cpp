#include "Base/MenuItemLabelEx.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kZoomTag = 5002;
constexpr float kZoom = 1.2F;
constexpr float kZoomSeconds = 0.1F;

}  // namespace

MenuItemLabelEx* MenuItemLabelEx::create(Node* content, Callback callback) {
    return make<MenuItemLabelEx>(content, std::move(callback));
}

void MenuItemLabelEx::selected() {
    if (!enabled()) return;
    MenuItem::selected();
    // While it is still shrinking from the last press, its scale is not the one it rests at.
    if (!hasAction(kZoomTag)) restingScale_ = scale();
    zoomTo(restingScale_ * kZoom);
}

void MenuItemLabelEx::unselected() {
    if (!enabled()) return;
    MenuItem::unselected();
    zoomTo(restingScale_);
}

void MenuItemLabelEx::activate() {
    if (!enabled()) return;
    stopAllActions();
    setScale(restingScale_);
    MenuItem::activate();
}

void MenuItemLabelEx::zoomTo(Vec2 scale) {
    stopAction(kZoomTag);
    runAction(act::scaleTo(kZoomSeconds, scale), kZoomTag);
}
