#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>

namespace engine {

Renderer::Renderer(RenderDevice& device)
    : device_(device), white_(make<Texture>(Image::filled(1, 1, colors::kWhite))) {}

void Renderer::beginFrame(Rect viewport, Size design) {
    screen_ = Rect(design);
    pixelScale_ = {viewport.width / design.width, viewport.height / design.height};
    drawCalls_ = 0;
    state_ = {};
    batchTexture_ = nullptr;
    gathered_.viewport = viewport;
    gathered_.design = design;
    gathered_.batches.clear();
    gathered_.vertices.clear();
    batchStart_ = 0;
}

void Renderer::endFrame() {
    flush();
    // A texture patched later in the frame goes to the device as it is in the end.
    for (Batch& batch : gathered_.batches) batch.revision = batch.texture->revision();
}

bool Renderer::Batch::operator==(const Batch& other) const {
    return state == other.state && texture == other.texture && revision == other.revision &&
           first == other.first && count == other.count;
}

bool Renderer::Frame::operator==(const Frame& other) const {
    // Bit for bit: a position that moved by the least step is a change.
    return viewport == other.viewport && design == other.design && batches == other.batches &&
           vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

bool Renderer::changed() const {
    return !sentOnce_ || !(gathered_ == sent_);
}

bool Renderer::picturesReady() {
    using Clock = std::chrono::steady_clock;
    // Long enough for the largest picture to decode on a busy machine; short enough that a stuck one is
    // noticed as a pause rather than a hang.
    constexpr auto kLongestWait = std::chrono::milliseconds(400);
    constexpr auto kUploadBudget = std::chrono::microseconds(2500);
    const Clock::time_point now = Clock::now();
    if (!keptBackSince_) keptBackSince_ = now;
    if (now - *keptBackSince_ > kLongestWait) return true;
    const TimeBudget budget(kUploadBudget);
    bool ready = true;
    for (const Batch& batch : gathered_.batches) {
        Texture& texture = *batch.texture;
        if (texture.uploaded()) continue;
        if (!texture.decoded()) {
            texture.decodeSoon();
            ready = false;
        } else if (budget.spent() || !texture.upload(device_, budget)) {
            ready = false;
        }
    }
    return ready;
}

bool Renderer::wanted() {
    if (changed()) return !keepsFramesBack_ || picturesReady();
    keptBackSince_.reset();
    return false;
}

void Renderer::submit() {
    keptBackSince_.reset();
    device_.beginFrame(gathered_.viewport, gathered_.design);
    for (const Batch& batch : gathered_.batches) {
        BatchState state = batch.state;
        state.texture = batch.texture->handle(device_);
        device_.draw(state, std::span(gathered_.vertices).subspan(batch.first, batch.count));
    }
    std::swap(sent_, gathered_);
    // The frame before holds its textures no longer, so that what nothing shows can go.
    gathered_.batches.clear();
    sentOnce_ = true;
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
        gathered_.vertices.size() - batchStart_ == RenderDevice::kMaxQuads * 4) {
        flush();
        batchTexture_ = texture;
        state_.blended = blended;
    }
    gathered_.vertices.insert(gathered_.vertices.end(), quad.begin(), quad.end());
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
    const std::size_t count = gathered_.vertices.size() - batchStart_;
    if (count == 0) return;
    gathered_.batches.push_back({state_, batchTexture_, batchTexture_->revision(), batchStart_, count});
    batchStart_ = gathered_.vertices.size();
    ++drawCalls_;
}

}  // namespace engine
