#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/TextureCache.h"

namespace engine {

namespace {

/// What a quad without a picture is filled from; opaque, so that an opaque colour is drawn without blending.
Image whitePixel() {
    Image white = Image::filled(1, 1, colors::kWhite);
    white.opaque = true;
    return white;
}

}  // namespace

Renderer::Renderer(RenderDevice& device) : device_(device), white_(make<Texture>(whitePixel())) {}

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for the largest picture to decode on a busy machine; short enough that a stuck one is noticed
// as a pause rather than a hang.
constexpr auto kLongestWait = std::chrono::milliseconds(400);
// What a frame that may be kept back spends on rasterising and sending what it lacks, counting only that
// work.
constexpr auto kMakingBudget = std::chrono::microseconds(2500);
// What a frame that is shown may have spent so; one that has spent more is kept back one frame more, which
// then has nothing left to make.
constexpr auto kShownMakingBudget = std::chrono::microseconds(1000);

}  // namespace

void Renderer::beginFrame(Rect viewport, Size design, bool mayWait) {
    const Clock::time_point now = Clock::now();
    mayWait_ = mayWait && keepsFramesBack_ && !waitedTooLong(now);
    lacking_ = false;
    making_ = {};
    screen_ = Rect(design);
    pixelScale_ = {viewport.width / design.width, viewport.height / design.height};
    drawCalls_ = 0;
    state_ = {};
    batchTexture_ = nullptr;
    gathered_.viewport = viewport;
    gathered_.design = design;
    gathered_.batches.clear();
    gathered_.vertices.clear();
    gathered_.fill = {};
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

bool Renderer::waitedTooLong(Clock::time_point now) const {
    return keptBackSince_ && now - *keptBackSince_ > kLongestWait;
}

bool Renderer::makingSpent() const {
    return mayWait_ && making_ >= kMakingBudget;
}

bool Renderer::picturesReady() {
    const Clock::time_point now = Clock::now();
    if (!keptBackSince_) keptBackSince_ = now;
    // A frame made in part is never sent: the one after it is made whole.
    if (waitedTooLong(now)) return !lacking_;
    // What the frame has spent on its glyphs is spent.
    const TimeBudget budget(std::chrono::duration_cast<std::chrono::microseconds>(kMakingBudget - making_));
    bool ready = !lacking_;
    const Clock::time_point began = Clock::now();
    for (const Batch& batch : gathered_.batches) {
        Texture& texture = *batch.texture;
        if (texture.uploaded()) continue;
        if (!texture.decoded()) {
            textures().wantSoon(&texture);
            ready = false;
        } else if (budget.spent() || !texture.upload(device_, budget)) {
            ready = false;
        }
    }
    making_ += Clock::now() - began;
    // Sending what has taken long to make would make the frame slow: the next, with nothing left to make,
    // goes.
    return ready && making_ <= kShownMakingBudget;
}

bool Renderer::wanted() {
    // A frame that lacks something may look like the last one sent, and still is not the scene.
    if (changed() || lacking_) return !keepsFramesBack_ || picturesReady();
    keptBackSince_.reset();
    return false;
}

void Renderer::submit() {
    keptBackSince_.reset();
    // What the frame still lacks is decoded side by side while the first waits.
    for (const Batch& batch : gathered_.batches) {
        if (!batch.texture->uploaded() && !batch.texture->decoded()) textures().wantSoon(batch.texture);
    }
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
    if (!isVisible(quad)) {
        if (texture && texture->hasSource() && isNear(quad)) textures().wantSoon(texture);
        return;
    }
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
    countFill(quad, blended);
}

namespace {

/// A convex shape of a few corners, in order around it.
struct Outline {
    // A quad cut by four edges has eight corners at most.
    std::array<Vec2, 8> corners;
    std::size_t count = 0;

    /// Keeps what lies on the inner side of a line.
    template <class Inside, class Crossing>
    void cut(Inside inside, Crossing crossing) {
        Outline kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            if (inside(from)) kept.corners[kept.count++] = from;
            if (inside(from) != inside(to)) kept.corners[kept.count++] = crossing(from, to);
        }
        *this = kept;
    }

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

/// The area of `quad` that lies inside `area`.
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

}  // namespace

void Renderer::countFill(const Quad& quad, bool blended) {
    const double screens =
        areaWithin(quad, visibleArea()) / (static_cast<double>(screen_.width) * screen_.height);
    gathered_.fill.screens += screens;
    // Marking a stencil writes no colour, so nothing is blended.
    if (blended && state_.stencil == BatchState::Stencil::Test) gathered_.fill.blended += screens;
}

bool Renderer::isVisible(const Quad& quad) const {
    return overlaps(quad, visibleArea());
}

bool Renderer::isNear(const Quad& quad) const {
    // Half the part in view on every side: what a scroll or a swipe brings in within a moment.
    const Rect area = visibleArea();
    return overlaps(quad,
                    {area.x - area.width / 2, area.y - area.height / 2, area.width * 2, area.height * 2});
}

bool Renderer::overlaps(const Quad& quad, const Rect& area) {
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
    textures().noteDrawn(batchTexture_);
    batchStart_ = gathered_.vertices.size();
    ++drawCalls_;
}

}  // namespace engine
