/*
 * Sets up full-size layers and their optional key listener. The design size is read once, at
 * construction, so a later change does not resize a layer.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(director().designSize());
    setAnchor(anchor::kCentre);
    setPlacedByAnchor(false);
}

void Layer::setKeypadEnabled(bool enabled) {
    // `keypad_` doubles as the on/off state, so enabling twice does not add a second listener.
    if (enabled == (keypad_ != nullptr)) return;
    if (enabled) {
        keypad_ = listen({.keyPressed = [this](Key key) { onKeyPressed(key); },
                          .keyReleased = [this](Key key) { onKeyReleased(key); }});
    } else {
        std::exchange(keypad_, nullptr)->remove();
    }
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    Node::setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    Node::setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Pen& pen) {
    // The fill has no texture; its colour comes through the pen's tint.
    renderer.drawRect(pen, nullptr, {}, Rect(size()));
}

}  // namespace engine
