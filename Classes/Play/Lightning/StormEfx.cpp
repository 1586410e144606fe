/*
 * Runs lightning effects that share one cycle: initStorm stores the ends and the style, update
 * counts frames and has the subclass rebuild `bolts_`, and draw lays one stretched sprite on each
 * segment it finds there. Frames are picked afresh at each draw, so a bolt flickers even while its
 * shape stands still. initStorm must come before the first update, which reads what it stored.
 */
#include "Play/Lightning/StormEfx.h"

#include <algorithm>

#include "Base/MySprite.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kLeastSingleAmplitude = 0.5F;
constexpr float kLeastBandedAmplitude = 0.1F;
constexpr float kGreatestAmplitude = 2;

constexpr std::size_t kSingleRoom = 500;
constexpr std::size_t kLaneRoom = 30;
constexpr std::size_t kFanRoom = 15;

}  // namespace

Storm::Storm(Pic sheet, int rows, int columns) : frames_(ListStorm::create(sheet, columns, rows)) {
    scheduleUpdate();
}

void Storm::setStyle(BoltStyle style, float leastAmplitude) {
    style.amplitude = std::clamp(style.amplitude, leastAmplitude, kGreatestAmplitude);
    style_ = style;
    countdown_ = 0;
}

void Storm::regenerate(bool now) {
    // With regenerationFrames at 3, two calls return here and the third rebuilds; at 1, every call
    // does.
    if (--countdown_ > 0 && !now) return;
    countdown_ = style_.regenerationFrames;
    generateRandomStorm();
}

void Storm::update(float dt) {
    if (life_ < 0) return removeFromParent();
    regenerate();
    life_ -= dt;
}

void Storm::draw(Renderer& renderer, const Pen& pen) {
    if (!frames_) return;
    // The last draw's sprites are free again, since each is drawn by visit() as soon as it is
    // placed.
    frames_->clear();
    for (const Bolt& bolt : bolts_) {
        for (std::size_t i = 0; i + 1 < bolt.size(); ++i) {
            const Vec2 segment = bolt[i + 1] - bolt[i];
            Sprite* sprite = frames_->get(effectRandom().below(frames_->frameCount() - 1));
            sprite->setScale(segment.length() / sprite->height());
            // The picture runs along its height: a segment pointing up needs 0 degrees, one
            // pointing right 90.
            sprite->setRotation(90 - toDegrees(std::atan2(segment.y, segment.x)));
            sprite->setPosition(bolt[i] + segment / 2);
            sprite->visit(renderer, pen);
        }
    }
}

void StormEfx::initStorm(Vec2 from, Vec2 to, const BoltStyle& style) {
    from_ = from;
    to_ = to;
    setStyle(style, kLeastSingleAmplitude);
}

void StormEfx::generateRandomStorm() {
    bolts_ = {walkBolt(from_, to_, style_, kSingleRoom)};
}

void StormEfxFireArmor::initStorm(Vec2 from, Node* target, Vec2 offset, const BoltStyle& style) {
    from_ = from;
    target_ = target;
    offset_ = offset;
    to_ = target->position() + offset;
    setStyle(style, kLeastSingleAmplitude);
}

void StormEfxFireArmor::generateRandomStorm() {
    bolts_ = {walkBolt(from_, to_, style_, kSingleRoom)};
}

void StormEfxFireArmor::update(float dt) {
    const Vec2 end = target_ ? target_->position() + offset_ : to_;
    // `to_` must be moved on before the rebuild reads it. A moved target bends the bolt at once;
    // when the target is gone, the last end stays.
    regenerate(std::exchange(to_, end) != end);
    if (life_ < 0) return;
    life_ -= dt;
    if (life_ <= 0) removeFromParent();
}

void BandedStorm::layOut(Layout layout, Vec2 from, Vec2 to, int band, const BoltStyle& style) {
    const bool vertical = layout == Layout::Vertical;
    const int spacing = band / 4;
    const int halfBand = band / 2;
    const float low = (vertical ? from.x : from.y) - static_cast<float>(halfBand);
    // A band of 100 from y 200 gives low 150, lanes at 175, 200 and 225, and high 237.5, so the
    // last lane lies 12.5 inside the edge, beyond the margin of 10 in confine().
    band_ = {vertical, low, low + 3.5F * static_cast<float>(spacing)};
    room_ = layout == Layout::Fan ? kFanRoom : kLaneRoom;

    float lane = low;
    const auto inLane = [&](Vec2 point) { return vertical ? Vec2{lane, point.y} : Vec2{point.x, lane}; };
    for (auto& ends : lanes_) {
        lane += static_cast<float>(spacing);
        ends = {layout == Layout::Fan ? from : inLane(from), inLane(to)};
    }
    setStyle(style, kLeastBandedAmplitude);
    generateRandomStorm();
}

void BandedStorm::generateRandomStorm() {
    bolts_.clear();
    for (const auto& [from, to] : lanes_) bolts_.push_back(walkBolt(from, to, style_, room_, band_));
}

void StormEfxAni5i::initStorm(float amplitude) {
    setStyle({.amplitude = amplitude}, kLeastBandedAmplitude);
    // Stops both the life countdown and the rebuilding; draw() still runs.
    unscheduleUpdate();
    generateStorm();
    const Bolt& outline = bolts_.front();
    // The last corner repeats the first, so it gets no dot of its own.
    for (std::size_t corner = 0; corner + 1 < outline.size(); ++corner) {
        add(MySprite::create(Pic::GlowDot), outline[corner])->setScale(0.3F);
    }
}

void StormEfxAni5i::generateStorm() {
    bolts_ = {Bolt{{76, 47}, {62, 69}, {16, 69}, {3, 47}, {39, 8}, {76, 47}}};
}
