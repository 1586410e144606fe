#include "Base/BaseDialog.h"

#include "Base/ApplicationManager.h"
#include "engine/actions/Actions.h"

using namespace engine;

void BaseDialog::show() {
    ApplicationManager::getInstance()->addDialog(this, true, false);
}

void BaseDialog::dismiss() {
    if (std::exchange(dismissed_, true)) return;
    if (const auto callback = onDismiss_) callback();
    ApplicationManager::getInstance()->removeDialog(this);
}

void BaseDialog::dismissAfter(const Callback& choice) {
    if (choice) choice();
    dismiss();
}

void BaseDialog::shrinkAway() {
    // Its buttons pass under the finger as it shrinks, where a second tap would press one.
    disableControl();
    runAction(act::sequence({act::scaleTo(0.25F, 0.1F), act::call([this] { dismiss(); })}));
}

void BaseDialog::enableControl() {
    controlled_ = true;
    BaseLayer::enableControl();
    setListening(true);
}

void BaseDialog::disableControl() {
    controlled_ = false;
    BaseLayer::disableControl();
    setListening(false);
}

void BaseDialog::setListening(bool listening) {
    setKeypadEnabled(listening);
    listening ? registerTouch() : unRegisterTouch();
}

void BaseDialog::onEnter() {
    dismissed_ = false;
    // One that opens beneath the spinner stays deaf until the spinner has gone.
    setListening(controlled_);
    BaseLayer::onEnter();
}

void BaseDialog::onExit() {
    BaseLayer::onExit();
    // It may be shown again, and must not come back switched off.
    if (!controlled_) enableControl();
    setListening(false);
}

void BaseDialog::onKeyReleased(Key key) {
    if (isBackKey(key) && cancelable_) dismiss();
}
