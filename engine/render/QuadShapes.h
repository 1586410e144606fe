#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

// The plane geometry of the renderer's quads: what they cover, and how an upright one is cut.
namespace engine {

/// An upright box by its edges, each just as the corners that lie on it give it, so that two quads that
/// share an edge share the pixels along it without a gap or an overlap.
struct Box {
    float left;
    float bottom;
    float right;
    float top;

    static Box of(const Rect& rect) { return {rect.x, rect.y, rect.maxX(), rect.maxY()}; }
    /// The least box around the points that `corner` gives of each vertex of `quads`, which are not empty.
    template <class Quads>
    static Box around(const Quads& quads, Vec2 Vertex::*corner);

    Rect rect() const { return {left, bottom, right - left, top - bottom}; }
    bool holds(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool holds(const Box& other) const {
        return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
    }
    bool apart(const Box& other) const {
        return other.left >= right || other.right <= left || other.bottom >= top || other.top <= bottom;
    }
    double area() const { return static_cast<double>(right - left) * (top - bottom); }
    Box within(const Box& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    /// Grows to hold `p` too.
    void take(Vec2 p) { take(Box{p.x, p.y, p.x, p.y}); }
    /// Grows to hold `other` too.
    void take(const Box& other) {
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }
};

template <class Quads>
Box Box::around(const Quads& quads, Vec2 Vertex::*corner) {
    const Vec2 first = (*quads.begin())[0].*corner;
    Box box{first.x, first.y, first.x, first.y};
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) box.take(vertex.*corner);
    }
    return box;
}

/// The part of its picture that a quad shows.
inline Rect uvBounds(const Quad& quad) {
    return Box::around(std::array<Quad, 1>{quad}, &Vertex::uv).rect();
}

/// The area of `quad` that lies inside `area`.
double areaWithin(const Quad& quad, const Rect& area);

/// The box that a quad's corners outline, when they outline an upright one.
std::optional<Box> uprightBox(const Quad& quad);

/// Whether any part of a quad can be drawn as a quad of its own that looks the same there: it has one colour,
/// and its picture is laid on evenly.
bool cuttable(const Quad& quad);

/// The part of an upright, cuttable quad that lies over `part` of the box it outlines.
Quad cut(const Quad& quad, const Box& whole, const Box& part);

/// What of `box` lies outside `cover`, in bands: the whole width below and above it, and beside it between.
void subtract(const Box& box, const Box& cover, std::vector<Box>& into);

}  // namespace engine
