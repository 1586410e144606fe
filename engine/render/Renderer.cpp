#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(RenderDevice& device)
    : device_(device), white_(make<Texture>(Image::filled(1, 1, colors::kWhite))) {}

void Renderer::beginFrame(Rect viewport, Size design) {
    screen_ = Rect(design);
    pixelScale_ = {viewport.width / design.width, viewport.height / design.height};
    drawCalls_ = 0;
    device_.beginFrame(viewport, design);
}

void Renderer::drawFrame(const Pen& pen, const SpriteFrame& frame, const Rect& box) {
    if (frame.texture) drawRect(pen, frame.texture, frame.uv(), box);
}

void Renderer::drawRect(const Pen& pen, Texture* texture, const Rect& uv, const Rect& box) {
    if (pen.tint.a == 0 || box.width == 0 || box.height == 0) return;
    const Color color = pen.vertexColor();
    const Affine& place = pen.transform;
    drawQuad(texture, {{{place.apply({box.x, box.y}), {uv.x, uv.maxY()}, color},
                        {place.apply({box.maxX(), box.y}), {uv.maxX(), uv.maxY()}, color},
                        {place.apply({box.maxX(), box.maxY()}), {uv.maxX(), uv.y}, color},
                        {place.apply({box.x, box.maxY()}), {uv.x, uv.y}, color}}});
}

void Renderer::drawQuad(Texture* texture, const Quad& quad) {
    if (!isVisible(quad)) return;
    if (!texture) texture = white_;
    const bool blended =
        !texture->opaque() || std::ranges::any_of(quad, [](auto& v) { return v.color.a < 255; });
    if (texture != batchTexture_ || blended != state_.blended ||
        batch_.size() == RenderDevice::kMaxQuads * 4) {
        flush();
        batchTexture_ = texture;
        state_.blended = blended;
    }
    batch_.insert(batch_.end(), quad.begin(), quad.end());
}

bool Renderer::isVisible(const Quad& quad) const {
    const Rect area = visibleArea();
    const auto anyCorner = [&](auto test) { return std::ranges::any_of(quad, test, &Vertex::position); };
    return anyCorner([&](Vec2 p) { return p.x > area.x; }) &&
           anyCorner([&](Vec2 p) { return p.x < area.maxX(); }) &&
           anyCorner([&](Vec2 p) { return p.y > area.y; }) &&
           anyCorner([&](Vec2 p) { return p.y < area.maxY(); });
}

void Renderer::withScissor(const Rect& area, const std::function<void()>& content) {
    const Rect inner = area.intersection(visibleArea());
    if (inner.empty()) return;
    flush();
    const std::optional<Rect> outer = std::exchange(state_.scissor, inner);
    content();
    flush();
    state_.scissor = outer;
}

void Renderer::withStencil(const std::function<void()>& shape, const std::function<void()>& content) {
    const int depth = state_.stencilDepth;
    setStencil(BatchState::Stencil::Raise, depth);
    shape();
    // A shape that is wholly off screen lets nothing through.
    const int callsBefore = drawCalls_;
    setStencil(BatchState::Stencil::Test, depth + 1);
    if (drawCalls_ > callsBefore) {
        content();
        setStencil(BatchState::Stencil::Lower, depth + 1);
        shape();
    }
    setStencil(BatchState::Stencil::Test, depth);
}

void Renderer::setStencil(BatchState::Stencil mode, int depth) {
    flush();
    state_.stencil = mode;
    state_.stencilDepth = depth;
}

void Renderer::flush() {
    if (batch_.empty()) return;
    state_.texture = batchTexture_->handle(device_);
    device_.draw(state_, batch_);
    batch_.clear();
    ++drawCalls_;
}

}  // namespace engine
