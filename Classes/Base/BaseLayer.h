#pragma once

#include <functional>

#include "engine/scene/Layer.h"

/// The root of a screen, and the base of every popup.
class BaseLayer : public engine::Layer {
public:
    static BaseLayer* create() { return engine::make<BaseLayer>(); }
    BaseLayer() { setAnchor(engine::anchor::kBottomLeft); }

    /// The last one set wins; an empty one clears it.
    void onBaselayerEnter(std::function<void()> callback) { entered_ = std::move(callback); }
    void onBaselayerExit(std::function<void()> callback) { exited_ = std::move(callback); }

    /// Switch every menu and scroll view in the seven generations below the layer.
    virtual void enableControl();
    virtual void disableControl();
    /// Switches `node`, and `depth` + 1 generations below it.
    virtual void setControl(engine::Node* node, bool on, int depth);

    /// Passes the value on to the children, but no further.
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const { return opacity(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void switchChildren(bool on);

    std::function<void()> entered_;
    std::function<void()> exited_;
};
