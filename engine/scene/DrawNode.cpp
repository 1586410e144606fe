/*
 * Keeps flat shapes as four-cornered pieces, each drawn as one untextured quad. They stay until
 * `clear` and go through the pen's transform at each draw. `ClippingNode` draws its stencil first,
 * then its own tree within it.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}};
}

}  // namespace

void DrawNode::fillRect(const Rect& rect, Color color) {
    shapes_.push_back({cornersOf(rect), color});
}

void DrawNode::fillCircle(Vec2 centre, float radius, Color color) {
    // Within a tenth of a pixel of a true circle at the sizes a screen can show.
    constexpr int kSegments = 96;
    const auto rim = [&](int step) {
        const float angle = 2 * kPi * static_cast<float>(step % kSegments) / kSegments;
        return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    // Each piece spans two segments with the centre as its fourth corner, so 48 make the circle.
    // The last uses rim points 94, 95 and 96, and the remainder turns 96 into 0, which closes it
    // exactly.
    for (int step = 0; step < kSegments; step += 2) {
        shapes_.push_back({{centre, rim(step), rim(step + 1), rim(step + 2)}, color});
    }
}

void DrawNode::strokeLine(Vec2 from, Vec2 to, Color color, float thickness) {
    const Vec2 along = (to - from).normalized();
    // From (0, 0) to (10, 0) with thickness 2, `side` is (0, 1), so the line reaches 1 to either
    // side.
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2);
    shapes_.push_back({{from - side, to - side, to + side, from + side}, color});
}

void DrawNode::strokeRect(const Rect& rect, Color color, float thickness) {
    const auto corners = cornersOf(rect);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        strokeLine(corners[i], corners[(i + 1) % corners.size()], color, thickness);
    }
}

void DrawNode::draw(Renderer& renderer, const Pen& pen) {
    for (const Shape& shape : shapes_) {
        const Color color = Pen{{}, pen.tint * shape.color}.vertexColor();
        Quad quad;
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i] = {pen.transform.apply(shape.corners[i]), {}, color};
        renderer.drawQuad(nullptr, quad);
    }
}

void ClippingNode::drawTree(Renderer& renderer, const Pen& pen) {
    renderer.withStencil(
        [&] {
            // The stencil is not added as a child, so it is visited here, in white to keep this
            // node's tint out of it.
            stencil_->visit(renderer, {pen.transform, colors::kWhite});
        },
        [&] { Node::drawTree(renderer, pen); });
}

}  // namespace engine
