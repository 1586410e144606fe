#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a picture. Anchored at its centre; starts empty.
class ProgressTimer : public Node {
public:
    enum class Fill { Rightward, Leftward, Upward, Clockwise, Anticlockwise };

    /// The two round fills sweep from twelve o'clock.
    ProgressTimer(SpriteFrame frame, Fill fill);

    float percentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

protected:
    void draw(Renderer& renderer, const Pen& pen) override;

private:
    void drawBar(Renderer& renderer, const Pen& pen, const Rect& share) const;
    void drawSweep(Renderer& renderer, const Pen& pen, float turns) const;

    SpriteFrame frame_;
    Fill fill_;
    float percentage_ = 0;
};

}  // namespace engine
