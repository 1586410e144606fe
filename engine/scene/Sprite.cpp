/*
 * Draws pictures into a node's box: a sprite in one piece, or in up to four bands round a hole,
 * and a nine-slice as a grid of three by three. Each part is cut from the box and from the texture
 * at matching places. Box coordinates run upwards and texture rows downwards, so the vertical
 * shares are turned over on the way.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Where a nine-slice is cut along one axis: on screen, and as shares of its picture.
struct Cuts {
    // Both arrays rise from one end to the other; slice i lies between entries i and i + 1.
    std::array<float, 4> shown;
    std::array<float, 4> share;

    // Needs a picture length above zero. A picture of 30 with its middle from 10 to 20, shown at
    // 100, is cut at 0, 10, 90 and 100. Shown at 10, the two ends no longer fit, so they shrink by
    // half to 5 each and the middle vanishes.
    Cuts(float picture, float middleStart, float middleEnd, float length) {
        const float first = std::clamp(middleStart, 0.F, picture);
        const float last = picture - std::clamp(middleEnd, first, picture);
        const float shrink = first + last > length ? length / (first + last) : 1;
        shown = {0, first * shrink, length - last * shrink, length};
        share = {0, first / picture, 1 - last / picture, 1};
    }
};

}  // namespace

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::kCentre);
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    // This replaces any size set before. The hole is left as it was, in units of the box.
    Node::setSize(frame_.rect.size());
}

void Sprite::draw(Renderer& renderer, const Pen& pen) {
    const Size box = size();
    // The bands below divide by the box's sides, so both must be positive. A flipped sprite is
    // drawn whole.
    if (!hole_.empty() && !flippedX_ && frame_.texture && box.width > 0 && box.height > 0) {
        const Rect uv = frame_.uv();
        const Pen drawn{pen.transform, pen.tint, blend_};
        // The bands below, above, left and right of the hole.
        const Rect bands[] = {{0, 0, box.width, hole_.y},
                              {0, hole_.maxY(), box.width, box.height - hole_.maxY()},
                              {0, hole_.y, hole_.x, hole_.height},
                              {hole_.maxX(), hole_.y, box.width - hole_.maxX(), hole_.height}};
        for (const Rect& band : bands) {
            // A hole that touches an edge of the box leaves no band on that side.
            if (band.empty()) continue;
            // In a box 100 high, a bottom band 20 high starts at 0.8 of the way down the texture
            // and takes 0.2 of it.
            renderer.drawRect(
                drawn, frame_.texture,
                {uv.x + uv.width * band.x / box.width, uv.y + uv.height * (1 - band.maxY() / box.height),
                 uv.width * band.width / box.width, uv.height * band.height / box.height},
                band);
        }
        return;
    }
    // A rectangle that starts at the right edge and has a negative width mirrors the picture.
    renderer.drawFrame({pen.transform, pen.tint, blend_}, frame_,
                       flippedX_ ? Rect(box.width, 0, -box.width, box.height) : Rect(box));
}

NineSlice::NineSlice(SpriteFrame frame, Rect capInsets) : frame_(std::move(frame)), capInsets_(capInsets) {
    const Size picture = frame_.rect.size();
    if (capInsets_ == Rect())
        capInsets_ = {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    setAnchor(anchor::kCentre);
    Node::setSize(picture);
}

void NineSlice::draw(Renderer& renderer, const Pen& pen) {
    const Size box = size();
    // Cuts divides by the picture's sides, so an empty frame must not get past here.
    if (!frame_.texture || frame_.rect.empty() || Rect(box).empty()) return;
    const Cuts across(frame_.rect.width, capInsets_.x, capInsets_.maxX(), box.width);
    const Cuts down(frame_.rect.height, capInsets_.y, capInsets_.maxY(), box.height);
    const Rect uv = frame_.uv();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{uv.x + uv.width * across.share[column], uv.y + uv.height * down.share[row],
                              uv.width * (across.share[column + 1] - across.share[column]),
                              uv.height * (down.share[row + 1] - down.share[row])};
            // Row 0 is the top of the picture, so the cuts, and with them the insets, count down
            // from the top of the box.
            const Rect target{across.shown[column], box.height - down.shown[row + 1],
                              across.shown[column + 1] - across.shown[column],
                              down.shown[row + 1] - down.shown[row]};
            renderer.drawRect(pen, frame_.texture, source, target);
        }
    }
}

}  // namespace engine
