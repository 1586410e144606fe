/*
 * Clips rectangles against each other, and builds, inverts and applies to boxes the affine maps
 * that place things on a plane.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that miss each other give a negative difference, clamped to 0 so that empty()
    // holds: spans 0 to 2 and 5 to 6 give left 5 and width max(0, 2 - 5) = 0.
    return {left, bottom, std::max(0.F, std::min(maxX(), other.maxX()) - left),
            std::max(0.F, std::min(maxY(), other.maxY()) - bottom)};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 middle = apply(rect.centre());
    // The centre maps to the centre, so only the extents are summed: a 4 by 2 box turned 90
    // degrees becomes about 2 wide and 4 high.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
