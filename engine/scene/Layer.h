#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the design space, placed by its lower-left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();

    /// Whether the two key handlers are called.
    void setKeypadEnabled(bool enabled);

protected:
    virtual void onKeyPressed(Key /*key*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

private:
    Ref<Listener> keypad_;
};

/// A layer filled with its colour; the colour's alpha is its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Pen& pen) override;
};

}  // namespace engine
