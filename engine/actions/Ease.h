#pragma once

#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {

/// Maps the share of the time that has passed to the share of the way that is done.
using Ease = float (*)(float);

namespace ease {

inline float linear(float t) {
    return t;
}
inline float quadIn(float t) {
    return t * t;
}
inline float quadOut(float t) {
    return t * (2 - t);
}
inline float sineOut(float t) {
    return std::sin(t * kPi / 2);
}
inline float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

/// Overshoots by a tenth and comes back.
inline float backOut(float t) {
    constexpr float kPull = 1.70158F;
    const float rest = t - 1;
    return 1 + rest * rest * ((kPull + 1) * rest + kPull);
}

}  // namespace ease
}  // namespace engine
