/*
 * Maps a touch along the track to a value, and the value back to a picture. Fingers, new ranges
 * and new caps end in `setValue`, which clamps, redraws and then reports a change. Drawing places
 * the thumb first, because the visible part of the progress sprite is measured from it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Input.h"

namespace engine {

Slider::Slider(Sprite* track, Sprite* progress, Sprite* thumb)
    : progress_(progress), thumb_(thumb), fullProgress_(progress->frame()) {
    Node::setSize(track->size());
    setAnchor(anchor::kCentre);
    const Vec2 centre = track->size().centre();
    add(track, centre);
    progress->setAnchor(anchor::kLeft);
    add(progress, {centre.x - progress->width() / 2, centre.y});
    add(thumb, centre);
    showValue();

    listen({.touchBegan =
                [this](const Touch& touch) {
                    if (!isHit(touch.location)) return false;
                    slideTo(touch.location);
                    return true;
                },
            .touchMoved = [this](const Touch& touch) { slideTo(touch.location); },
            .swallowsTouches = true});
}

void Slider::setValue(float value) {
    // The minimum is applied last and so wins a conflict: with a minimum of 0.5 and a cap of 0.3
    // the value is 0.5.
    const float allowed = std::max(minimum_, std::min({value, maximum_, maximumAllowed_}));
    const bool changed = std::exchange(value_, allowed) != allowed;
    showValue();
    // A copy is called, so the callback may replace itself while it runs.
    if (const auto callback = onChange_; callback && changed) callback(value_);
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    setValue(value_);
}

void Slider::setMaximumAllowed(float value) {
    maximumAllowed_ = value;
    setValue(value_);
}

bool Slider::isHit(Vec2 world) const {
    // Wherever the thumb can be, since a track alone is too thin for a finger.
    const float reach = std::max(height(), thumb_->height());
    // A 200 by 10 track with a 40 by 40 thumb is hit from -20 to 220 across and from -15 to 25 up.
    const Rect area{-thumb_->width() / 2, (height() - reach) / 2, width() + thumb_->width(), reach};
    return area.contains(toLocal(world));
}

void Slider::slideTo(Vec2 world) {
    if (width() > 0) setValue(lerp(minimum_, maximum_, toLocal(world).x / width()));
}

void Slider::showValue() {
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    thumb_->setX(share * width());
    SpriteFrame shown = fullProgress_;
    // Cut from the saved full frame, since a frame already cut could not grow again. A thumb left
    // of the sprite's start gives zero width.
    shown.rect.width = std::clamp(thumb_->x() - progress_->x(), 0.F, shown.rect.width);
    progress_->setFrame(std::move(shown));
}

}  // namespace engine
