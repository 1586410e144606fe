/*
 * Keeps at most one layer for a screen and ties touch, key input and the control switch to it. A
 * switch made without a layer is remembered in `controlEnabled_` and `controlPending_`, and
 * `setLayer` replays it once a layer is taken. The layer's exit callback leads back to
 * `onDesTroyLayer`, which turns input off again.
 */
#include "Base/BaseScreen.h"

#include "Base/ApplicationManager.h"
#include "Base/DesignSpace.h"

using namespace engine;

void BaseScreen::enableControl() {
    controlEnabled_ = true;
    applyControl();
}

void BaseScreen::disableControl() {
    controlEnabled_ = false;
    applyControl();
}

void BaseScreen::applyControl() {
    controlPending_ = !layer_;
    if (!layer_) return;
    setKeyPadEnable(controlEnabled_);
    if (controlEnabled_) {
        layer_->enableControl();
        registerTouch();
    } else {
        layer_->disableControl();
        unRegisterTouch();
    }
}

void BaseScreen::onCreate() {
    // Drops a waiting request, though `controlEnabled_` keeps its last value.
    controlPending_ = false;
    layerCompleted_ = false;
    live_ = false;
    setKeyPadEnable(false);
    setLayer(nullptr);
}

void BaseScreen::onLayerCreated() {
    live_ = true;
    layerCompleted_ = true;
}

void BaseScreen::onDesTroyLayer() {
    unRegisterTouch();
    setKeyPadEnable(false);
    live_ = false;
}

void BaseScreen::onDestroy() {
    setLayer(nullptr);
    slides_ = false;
}

void BaseScreen::onKeyReleased(Key key) {
    if (isBackKey(key)) ApplicationManager::getInstance()->onBackPress();
}

void BaseScreen::finish() {
    ApplicationManager::getInstance()->finishScreen(this);
}

void BaseScreen::setLayer(BaseLayer* layer) {
    if (!layer) {
        unRegisterTouch();
        setKeyPadEnable(false);
        layer_ = nullptr;
        return;
    }
    if (!layer_) {
        layer_ = layer;
        // The reference is weak because the layer holds this callback: it neither keeps the screen
        // alive nor reaches one that is gone.
        layer->setExitCallback([screen = Weak<BaseScreen>(this)] {
            if (screen) screen->onDesTroyLayer();
        });
    }
    if (controlPending_) controlEnabled_ ? enableControl() : disableControl();
}

void BaseScreen::addChild(Node* node, int z, int tag) {
    if (layer_) layer_->addChild(node, z, tag);
}

void BaseScreen::removeChild(Node* node) {
    if (layer_) layer_->removeChild(node);
}

void BaseScreen::removeChildByTag(int tag) {
    if (layer_) layer_->removeChildByTag(tag);
}

void BaseScreen::setKeyPadEnable(bool on) {
    // `keys_` is emptied before the removal, while the temporary keeps the listener alive until
    // `remove` returns.
    if (!on && keys_) std::exchange(keys_, nullptr)->remove();
    // Switching on twice adds no second listener, which would handle each key twice.
    if (on && !keys_ && layer_) {
        keys_ = layer_->listen({.keyPressed = [this](Key key) { onKeyPressed(key); },
                                .keyReleased = [this](Key key) { onKeyReleased(key); }});
    }
}

void BaseScreen::onStartAniShow(Entrance entrance) {
    if (layer_ && entrance != Entrance::Instant) layer_->setX(kDesignSize.width);
}
