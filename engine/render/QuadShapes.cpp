/*
 * Measures how much of a quad lies within a rectangle, and cuts upright quads into smaller ones.
 * The area comes from clipping the quad against the rectangle's four edges in turn. Cutting goes
 * in steps: uprightBox gives the box, subtract splits it around a cover, and cut turns each box
 * that is left back into a quad. cut relies on uprightBox and cuttable having accepted the quad
 * first. No state is kept between calls.
 */
#include "engine/render/QuadShapes.h"

#include <cmath>

namespace engine {

namespace {

/// A convex shape of a few corners, in order around it.
struct Outline {
    // A quad cut by four edges has eight corners at most.
    std::array<Vec2, 8> corners;
    std::size_t count = 0;

    /// Keeps what lies on the inner side of a line.
    template <class Inside, class Crossing>
    void cut(Inside inside, Crossing crossing) {
        // Built apart, because each step still reads the old corners, the last one wrapping round
        // to the first.
        Outline kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            if (inside(from)) kept.corners[kept.count++] = from;
            // The ends lie on opposite sides of the line here, so the crossing never divides by
            // zero.
            if (inside(from) != inside(to)) kept.corners[kept.count++] = crossing(from, to);
        }
        *this = kept;
    }

    // Shoelace sum; the absolute value makes either winding count alike, and a shape cut away
    // entirely gives 0.
    double area() const {
        double twice = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
        }
        return std::abs(twice) / 2;
    }
};

}  // namespace

double areaWithin(const Quad& quad, const Rect& area) {
    Outline shape;
    for (const Vertex& corner : quad) shape.corners[shape.count++] = corner.position;
    if (std::ranges::all_of(
            quad, [&](Vec2 p) { return area.contains(p); }, &Vertex::position))
        return shape.area();
    const auto atX = [](float x) {
        return [x](Vec2 from, Vec2 to) {
            return Vec2{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
        };
    };
    const auto atY = [](float y) {
        return [y](Vec2 from, Vec2 to) {
            return Vec2{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
        };
    };
    shape.cut([&](Vec2 p) { return p.x >= area.x; }, atX(area.x));
    shape.cut([&](Vec2 p) { return p.x <= area.maxX(); }, atX(area.maxX()));
    shape.cut([&](Vec2 p) { return p.y >= area.y; }, atY(area.y));
    shape.cut([&](Vec2 p) { return p.y <= area.maxY(); }, atY(area.maxY()));
    return shape.area();
}

std::optional<Box> uprightBox(const Quad& quad) {
    const auto at = [&](std::size_t corner) { return quad[corner].position; };
    // Corner 0 to 1 runs level here, and upright in the other case. The comparison is exact, so a
    // slightly turned quad is refused.
    const bool sidesAlong =
        at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x;
    const bool sidesAcross =
        at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
    if (!sidesAlong && !sidesAcross) return std::nullopt;
    const Box box{std::min(at(0).x, at(2).x), std::min(at(0).y, at(2).y), std::max(at(0).x, at(2).x),
                  std::max(at(0).y, at(2).y)};
    // A box without width or height would make cut divide by zero.
    if (box.left == box.right || box.bottom == box.top) return std::nullopt;
    return box;
}

bool cuttable(const Quad& quad) {
    if (!std::ranges::all_of(quad, [&](const Vertex& v) { return v.color == quad[0].color; })) return false;
    // Zero when the picture coordinates form a parallelogram: (0,0), (1,0), (1,1), (0,1) pass, but
    // with (0.9,1) third the skew is -0.1.
    const Vec2 skew = quad[0].uv + quad[2].uv - quad[1].uv - quad[3].uv;
    constexpr float kLeast = 1e-5F;
    return std::abs(skew.x) < kLeast && std::abs(skew.y) < kLeast;
}

Quad cut(const Quad& quad, const Box& whole, const Box& part) {
    const Vec2 origin = quad[0].position;
    const Vec2 along = quad[1].position - origin;
    const Vec2 across = quad[3].position - origin;
    const auto share = [](Vec2 offset, Vec2 side) {
        return (static_cast<double>(offset.x) * side.x + static_cast<double>(offset.y) * side.y) /
               (static_cast<double>(side.x) * side.x + static_cast<double>(side.y) * side.y);
    };
    const Vec2 uvAlong = quad[1].uv - quad[0].uv;
    const Vec2 uvAcross = quad[3].uv - quad[0].uv;
    Quad piece = quad;
    for (Vertex& corner : piece) {
        // Matches edges exactly, so `whole` must be the box uprightBox gave for this same quad.
        corner.position = {corner.position.x == whole.left ? part.left : part.right,
                           corner.position.y == whole.bottom ? part.bottom : part.top};
        // With a side from 0 to 8 and a part from 2 to 6, s is 0.25 and 0.75.
        const double s = share(corner.position - origin, along);
        const double t = share(corner.position - origin, across);
        corner.uv = {quad[0].uv.x + s * uvAlong.x + t * uvAcross.x,
                     quad[0].uv.y + s * uvAlong.y + t * uvAcross.y};
    }
    return piece;
}

// Appends to `into` without clearing it; a box wholly covered adds nothing. Box 0,0,10,10 under
// cover 4,2,6,20 leaves 0,0,10,2 below, then 0,2,4,10 and 6,2,10,10 beside.
void subtract(const Box& box, const Box& cover, std::vector<Box>& into) {
    if (box.apart(cover)) {
        into.push_back(box);
        return;
    }
    // The side bands span only the shared height, so they don't overlap the full-width ones.
    const float bottom = std::max(box.bottom, cover.bottom);
    const float top = std::min(box.top, cover.top);
    if (cover.bottom > box.bottom) into.push_back({box.left, box.bottom, box.right, cover.bottom});
    if (cover.top < box.top) into.push_back({box.left, cover.top, box.right, box.top});
    if (cover.left > box.left) into.push_back({box.left, bottom, cover.left, top});
    if (cover.right < box.right) into.push_back({cover.right, bottom, box.right, top});
}

}  // namespace engine
