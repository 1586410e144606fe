#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A whole number from 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count) { return between(0, count - 1); }
    /// From 0 up to, but not including, 1.
    float unit();
    float real(float low, float high) { return low + unit() * (high - low); }
    bool chance(float probability) { return unit() < probability; }

private:
    std::uint64_t state_;
};

/// For whatever decides an outcome or a timing. Game thread only.
Random& ruleRandom();

/// For whatever is only seen, so that drawing, or not drawing, never changes an outcome. Game thread only.
Random& effectRandom();

void seedRandom(std::uint64_t seed);

}  // namespace engine
