#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, or one frame of a sheet, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame = {});
    explicit Sprite(Texture* texture) : Sprite(SpriteFrame::whole(texture)) {}

    const SpriteFrame& frame() const { return frame_; }
    /// The sprite takes the frame's size.
    void setFrame(SpriteFrame frame);
    void setTexture(Texture* texture) { setFrame(SpriteFrame::whole(texture)); }

    /// Mirrors the picture within its box; children stay where they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool flippedX() const { return flippedX_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// A part of the box, from its lower-left corner, where the picture shows nothing, as inside a ring: it
    /// is left out of the drawing, which then costs the GPU only what shows.
    void setHollow(Rect hole) { hole_ = hole; }

protected:
    void draw(Renderer& renderer, const Pen& pen) override;

private:
    SpriteFrame frame_;
    Rect hole_;
    bool flippedX_ = false;
    Blend blend_ = Blend::Normal;
};

/// A picture that takes any size by stretching its middle and keeping its corners. Anchored at its centre.
class NineSlice : public Node {
public:
    /// `capInsets` is the stretchable rectangle within the frame; an empty one means the middle third.
    NineSlice(SpriteFrame frame, Rect capInsets);

    const SpriteFrame& frame() const { return frame_; }
    /// Keeps the size and the insets.
    void setFrame(SpriteFrame frame) { frame_ = std::move(frame); }

protected:
    void draw(Renderer& renderer, const Pen& pen) override;

private:
    SpriteFrame frame_;
    Rect capInsets_;
};

}  // namespace engine
