/*
 * Builds a lightning bolt as a random walk in equal steps, ended by a jump to the goal, with
 * corners pushed back into a band when one is given.
 */
#include "Play/Lightning/Bolt.h"

#include "engine/core/Random.h"

using namespace engine;

Vec2 BoltBand::confine(Vec2 point) const {
    constexpr float kMargin = 10;
    constexpr float kPushBack = 15;
    float& across = vertical ? point.x : point.y;
    // In a band from 0 to 100, 95 becomes 85 and 3 becomes 15, but 90 stays.
    if (across > high - kMargin) {
        across = high - kPushBack;
    } else if (across < low + kMargin) {
        across = low + kPushBack;
    }
    return point;
}

float randFloat(float low, float high) {
    return effectRandom().real(low, high);
}

Bolt walkBolt(Vec2 from, Vec2 to, const BoltStyle& style, std::size_t room,
              const std::optional<BoltBand>& band) {
    Bolt bolt{from};
    // One place is held back for the goal: room 15 allows 14 points including the start, then
    // `to`.
    while (bolt.size() + 1 < room) {
        Vec2 heading = to - bolt.back();
        heading.y += heading.x * randFloat(-style.amplitude, style.amplitude);
        heading.x += heading.y * randFloat(-style.amplitude, style.amplitude);
        if (heading.length() <= style.threshold) break;
        const Vec2 next = bolt.back() + heading.normalized() * style.step;
        bolt.push_back(band ? band->confine(next) : next);
    }
    bolt.push_back(to);
    return bolt;
}
