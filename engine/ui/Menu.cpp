/*
 * Turns touches into presses and taps on the menu's items. `beginTouch` claims a touch only if it
 * hits an item; after that `press` moves the selected look to whatever item is under the finger,
 * and lifting on the pressed item activates it.
 */
#include "engine/ui/Menu.h"

#include "engine/ui/ScrollView.h"

namespace engine {

Menu::Menu(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items) Node::addChild(item);
    listen({.touchBegan = [this](const Touch& touch) { return beginTouch(touch); },
            .touchMoved = [this](const Touch& touch) { moveTouch(touch); },
            .touchEnded = [this](const Touch& touch) { endTouch(touch); },
            .touchCancelled = [this](const Touch&) { dropTouch(); },
            .swallowsTouches = true});
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) dropTouch();
}

void Menu::onExit() {
    dropTouch();
    Layer::onExit();
}

bool Menu::beginTouch(const Touch& touch) {
    MenuItem* item = enabled_ ? itemAt(touch.location) : nullptr;
    if (!item) return false;
    // Kept apart from `pressed_`, which is null while the finger is off the items: sliding back
    // onto one presses it again.
    tracking_ = true;
    press(item);
    return true;
}

void Menu::moveTouch(const Touch& touch) {
    if (!tracking_) return;
    for (Node* outer = parent(); outer; outer = outer->parent()) {
        auto* view = dynamic_cast<ScrollView*>(outer);
        if (view && view->takeOverDrag(touch)) return dropTouch();
    }
    press(itemAt(touch.location));
}

void Menu::endTouch(const Touch& touch) {
    MenuItem* item = pressed_;
    // Worked out before `dropTouch`, which unselects the item and clears `pressed_`. Activating
    // comes last, when the menu has already let go.
    const bool tapped = item && item->isSelected() && item == itemAt(touch.location);
    dropTouch();
    if (tapped) item->activate();
}

void Menu::dropTouch() {
    tracking_ = false;
    press(nullptr);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Backwards, so that of overlapping items the last child wins.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->enabled() && item->shown() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_) return;
    MenuItem* before = std::exchange(pressed_, item);
    // An item disabled while pressed has already been unselected.
    if (before && before->isSelected()) before->unselected();
    if (item) item->selected();
}

}  // namespace engine
