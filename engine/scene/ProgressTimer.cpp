/*
 * Draws part of a picture, either as a bar cut off straight or as a sweep round the centre like a
 * clock hand's. The percentage becomes a share from 0 to 1, and the fill direction turns that into
 * a rectangle or a signed number of turns. Both ways of drawing work in shares of the picture with
 * y up and apply them to the box and the texture alike; texture rows run downwards, so each turns
 * the vertical axis over.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where a clock hand meets the edge of the unit square, after so many turns from twelve o'clock.
Vec2 edgePoint(float turns) {
    // Stretching the hand until its longer part is one half puts its tip on the edge: an eighth of
    // a turn gives the corner (1, 1), a quarter gives (1, 0.5). The longer part is never zero.
    const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return anchor::kCentre + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

ProgressTimer::ProgressTimer(SpriteFrame frame, Fill fill) : frame_(std::move(frame)), fill_(fill) {
    setAnchor(anchor::kCentre);
    Node::setSize(frame_.rect.size());
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN is caught first because clamp would hand it back unchanged.
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.F, 100.F);
}

void ProgressTimer::draw(Renderer& renderer, const Pen& pen) {
    const float share = percentage_ / 100;
    if (!frame_.texture || share <= 0) return;
    switch (fill_) {
        case Fill::Rightward:
            return drawBar(renderer, pen, {0, 0, share, 1});
        case Fill::Leftward:
            return drawBar(renderer, pen, {1 - share, 0, share, 1});
        case Fill::Upward:
            return drawBar(renderer, pen, {0, 0, 1, share});
        case Fill::Clockwise:
            return drawSweep(renderer, pen, share);
        case Fill::Anticlockwise:
            return drawSweep(renderer, pen, -share);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Pen& pen, const Rect& share) const {
    const Rect uv = frame_.uv();
    // A share of {0, 0, 1, 0.25} takes the bottom quarter of the picture, which has the highest
    // texture rows.
    const Rect source = Affine::of({uv.x, uv.maxY()}, 0, {uv.width, -uv.height}).bounds(share);
    renderer.drawRect(pen, frame_.texture, source, Affine::of({}, 0, {width(), height()}).bounds(share));
}

void ProgressTimer::drawSweep(Renderer& renderer, const Pen& pen, float turns) const {
    // A wedge of an eighth of a turn never goes round a corner of the picture.
    constexpr int kWedges = 8;
    const Rect uv = frame_.uv();
    const auto vertex = [&](Vec2 share) {
        return Vertex{pen.transform.apply({share.x * width(), share.y * height()}),
                      {uv.x + uv.width * share.x, uv.maxY() - uv.height * share.y},
                      pen.vertexColor()};
    };
    const auto edge = [&](int wedge) {
        // The last wedge is cut short: 0.3 turns need three wedges, the third reaching from 0.25
        // to 0.3. The sign of the turns gives the direction.
        const float reach = std::min(static_cast<float>(wedge) / kWedges, std::abs(turns));
        return vertex(edgePoint(std::copysign(reach, turns)));
    };
    const Vertex middle = vertex(anchor::kCentre);
    for (int wedge = 0; static_cast<float>(wedge) < std::abs(turns) * kWedges; ++wedge) {
        // The middle is given twice, which makes the quad a triangle.
        renderer.drawQuad(frame_.texture, {middle, edge(wedge), edge(wedge + 1), middle});
    }
}

}  // namespace engine
