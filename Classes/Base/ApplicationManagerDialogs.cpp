// The stack of popups and the dim layer beneath it.

#include <algorithm>

#include "Base/ApplicationManager.h"
#include "Base/DesignSpace.h"
#include "Base/Progress.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

namespace {

constexpr int kDimZ = 999;
constexpr int kDialogZ = 1000;
constexpr int kOnTopZ = 2000;
constexpr Color kDim = ColorF{0, 0, 0, 0.35F}.toColor();

}  // namespace

Node* ApplicationManager::inputFocus() const {
    if (isShowpop()) return topDialog();
    return current_ ? current_->getLayer() : nullptr;
}

void ApplicationManager::addDialog(BaseDialog* dialog, bool dim, bool onTop) {
    log("mysdk: ApplicationManager::addDialog");
    if (!dialog || std::ranges::count(dialogs_, dialog, &Ref<BaseDialog>::get) > 0) return;
    // Whoever is following a finger would otherwise never hear of it again.
    director().input().touchCancelled();
    if (dim) addtrans();

    BaseDialog* top = topDialog();
    if (top && top == Progress::getInstance()) {
        dialog->disableControl();
        dialogs_.emplace(dialogs_.end() - 1, dialog);
    } else {
        if (top) top->disableControl();
        if (!top && current_) current_->disableControl();
        dialogs_.emplace_back(dialog);
    }
    addChild(dialog, onTop ? kOnTopZ : kDialogZ);
}

void ApplicationManager::removeDialog(BaseDialog* dialog) {
    log("mysdk: ApplicationManager::removeDialog");
    if (!dialog || !isShowpop()) return;
    const bool wasTop = dialog == topDialog();
    std::erase(dialogs_, dialog);
    if (wasTop && isShowpop()) {
        topDialog()->enableControl();
    } else if (wasTop) {
        removeTrans();
        if (current_) current_->enableControl();
    }
    // Last, because leaving the scene runs callbacks that may open or close other popups.
    removeChild(dialog);
}

void ApplicationManager::removeDialogByTag(int tag) {
    log("mysdk: ApplicationManager::removeDialogByTag");
    if (auto* dialog = childByTag<BaseDialog>(tag)) removeDialog(dialog);
}

void ApplicationManager::addtrans() {
    if (childByTag(kDimTag)) return;
    auto* dim = make<DrawNode>();
    dim->fillRect(Rect(kDesignSize), kDim);
    // A list that refills itself under a popup makes buttons that nobody has switched off.
    dim->listen({.touchBegan = [](const Touch&) { return true; }, .swallowsTouches = true});
    addChild(dim, kDimZ, kDimTag);
}

void ApplicationManager::removeTrans() {
    removeChildByTag(kDimTag);
}
