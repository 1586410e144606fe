#pragma once

#include <functional>
#include <limits>

#include "engine/scene/Sprite.h"

namespace engine {

/// Chooses a value by a thumb on a track, from 0 to 1 unless told otherwise. As large as the track and
/// anchored at its centre. It swallows the touches that hit it.
class Slider : public Node {
public:
    /// `progress` lies over the track and is shown as far as the thumb.
    Slider(Sprite* track, Sprite* progress, Sprite* thumb);

    float value() const { return value_; }
    /// Clamped to what is allowed.
    void setValue(float value);
    void setRange(float minimum, float maximum);
    /// Stops the thumb short of the track's end.
    void setMaximumAllowed(float value);
    /// Called whenever the value has changed, by a finger or by `setValue`.
    void setOnChange(std::function<void(float)> callback) { onChange_ = std::move(callback); }

private:
    bool isHit(Vec2 world) const;
    void slideTo(Vec2 world);
    void showValue();

    Ref<Sprite> progress_;
    Ref<Sprite> thumb_;
    SpriteFrame fullProgress_;
    float minimum_ = 0;
    float maximum_ = 1;
    float maximumAllowed_ = std::numeric_limits<float>::max();
    float value_ = 0;
    std::function<void(float)> onChange_;
};

}  // namespace engine
