#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/QuadShapes.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

/// The most vertices that one draw call takes.
constexpr std::size_t kBatchVertices = RenderDevice::kMaxQuads * 4;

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

void Renderer::beginFrame(Rect viewport, Size design, bool mayWait, bool make) {
    const Clock::time_point now = Clock::now();
    mayWait_ = mayWait && keepsFramesBack_ && !waitedTooLong(now);
    mayMake_ = make || !mayWait_;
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
    gathered_.guessesCover = false;
    batchStart_ = 0;
    ++frameNumber_;
}

void Renderer::endFrame() {
    flush();
    std::erase_if(shownParts_, [&](const auto& entry) { return entry.second.frame != frameNumber_; });
    leaveOutHidden();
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
    return mayWait_ && (!mayMake_ || making_ >= kMakingBudget);
}

bool Renderer::picturesReady() {
    const Clock::time_point now = Clock::now();
    if (!keptBackSince_) keptBackSince_ = now;
    // A frame made in part is never sent: the one after it is made whole.
    if (waitedTooLong(now)) return !lacking_;
    // What the frame has spent on its glyphs is spent.
    const TimeBudget budget(
        mayMake_ ? std::chrono::duration_cast<std::chrono::microseconds>(kMakingBudget - making_)
                 : std::chrono::microseconds(0));
    // A picture decoded since the frame was gathered is drawn as it should be by the next one.
    bool ready = !lacking_ && !gathered_.guessesCover;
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

void Renderer::wantMissingPictures() {
    for (const Batch& batch : gathered_.batches) {
        if (!batch.texture->uploaded() && !batch.texture->decoded()) textures().wantSoon(batch.texture);
    }
}

void Renderer::submit() {
    keptBackSince_.reset();
    // What the frame still lacks is decoded side by side while the first waits.
    wantMissingPictures();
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
    if (!texture->uploaded() && !texture->decoded()) gathered_.guessesCover = true;
    const Image::Cover cover = texture->coverWithin(uvBounds(quad));
    // A stencil's shape marks all of itself, whatever its picture shows.
    const bool paints = state_.stencil == BatchState::Stencil::Test;
    if (cover == Image::Cover::Nothing && paints) return;
    const bool blended =
        cover != Image::Cover::All || std::ranges::any_of(quad, [](auto& v) { return v.color.a < 255; });
    if (!blended || !paints || !drawShowingParts(*texture, quad)) addQuad(texture, quad, blended);
}

bool Renderer::PartsKey::operator==(const PartsKey& other) const {
    return texture == other.texture && std::memcmp(&quad, &other.quad, sizeof quad) == 0;
}

std::size_t Renderer::PartsKeyHash::operator()(const PartsKey& key) const {
    // FNV-1a over the bytes that the keys are told apart by.
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffsetBasis;
    const auto mix = [&](const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * kPrime;
    };
    mix(&key.texture, sizeof key.texture);
    mix(&key.quad, sizeof key.quad);
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool Renderer::drawShowingParts(Texture& texture, const Quad& quad) {
    // Below this a quad costs less to fill than to look over.
    constexpr double kLeastScreens = 0.05;
    const Vec2 along = quad[1].uv - quad[0].uv;
    const Vec2 across = quad[3].uv - quad[0].uv;
    // The picture must be laid on evenly and upright in it, so that each cell is an upright part of it.
    if (!cuttable(quad) || (along.x != 0) == (along.y != 0) || (across.x != 0) == (across.y != 0))
        return false;
    if (areaWithin(quad, visibleArea()) < kLeastScreens * screen_.width * screen_.height) return false;
    // A still screen draws the same quads frame after frame: what was found of one is found once.
    // A picture that may still change is looked over afresh each time.
    ShownParts fresh;
    ShownParts* shown = &fresh;
    if (texture.coverSettled()) {
        const auto [entry, added] = shownParts_.try_emplace(PartsKey{texture.serial(), quad});
        shown = &entry->second;
        shown->frame = frameNumber_;
        if (!added) return addShowingParts(texture, *shown);
    }
    shown->cut = findShowingParts(texture, quad, shown->parts);
    return addShowingParts(texture, *shown);
}

bool Renderer::addShowingParts(Texture& texture, const ShownParts& shown) {
    for (const Quad& part : shown.parts) addQuad(&texture, part, true);
    return shown.cut;
}

bool Renderer::findShowingParts(Texture& texture, const Quad& quad, std::vector<Quad>& parts) {
    constexpr std::size_t kMostCells = 24;
    const Vec2 along = quad[1].uv - quad[0].uv;
    const Vec2 across = quad[3].uv - quad[0].uv;
    // Cells meet where the blocks of the picture do, so that each asks about as few of them as it can.
    const Size size = texture.size();
    const auto cellEdges = [&](Vec2 side, std::vector<double>& shares) {
        const bool alongX = side.x != 0;
        const double from = alongX ? double{quad[0].uv.x} * size.width : double{quad[0].uv.y} * size.height;
        const double to = from + (alongX ? double{side.x} * size.width : double{side.y} * size.height);
        std::vector<double> inner;
        const double low = std::min(from, to);
        for (double edge = (std::floor(low / Image::kBlock) + 1) * Image::kBlock; edge < std::max(from, to);
             edge += Image::kBlock)
            inner.push_back((edge - from) / (to - from));
        if (to < from) std::ranges::reverse(inner);
        shares.assign(1, 0);
        const std::size_t step = inner.size() / kMostCells + 1;
        for (std::size_t i = step - 1; i < inner.size(); i += step) shares.push_back(inner[i]);
        shares.push_back(1);
    };
    std::vector<double> columnEdges;
    std::vector<double> rowEdges;
    cellEdges(along, columnEdges);
    cellEdges(across, rowEdges);
    const std::size_t columns = columnEdges.size() - 1;
    const std::size_t rows = rowEdges.size() - 1;
    // Where on the quad a share of each side lies, and what part of the picture.
    const auto at = [&](double s, double t) {
        const auto mix = [&](auto corner) {
            return static_cast<float>(corner(quad[0]) * (1 - s) * (1 - t) + corner(quad[1]) * s * (1 - t) +
                                      corner(quad[2]) * s * t + corner(quad[3]) * (1 - s) * t);
        };
        return Vertex{{mix([](const Vertex& v) { return double{v.position.x}; }),
                       mix([](const Vertex& v) { return double{v.position.y}; })},
                      {mix([](const Vertex& v) { return double{v.uv.x}; }),
                       mix([](const Vertex& v) { return double{v.uv.y}; })},
                      quad[0].color};
    };
    std::vector<bool> shows(rows * columns);
    bool anyClear = false;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const Vec2 from = at(columnEdges[column], rowEdges[row]).uv;
            const Vec2 to = at(columnEdges[column + 1], rowEdges[row + 1]).uv;
            const Rect part{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                            std::abs(to.y - from.y)};
            const bool clear = texture.coverWithin(part) == Image::Cover::Nothing;
            shows[row * columns + column] = !clear;
            anyClear = anyClear || clear;
        }
    }
    if (!anyClear) return false;
    // Each row's runs of cells that show something, as one quad each.
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns;) {
            if (!shows[row * columns + column]) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < columns && shows[row * columns + column]) ++column;
            const double s0 = columnEdges[first];
            const double s1 = columnEdges[column];
            const double t0 = rowEdges[row];
            const double t1 = rowEdges[row + 1];
            parts.push_back({at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)});
        }
    }
    return true;
}

void Renderer::addQuad(Texture* texture, const Quad& quad, bool blended) {
    if (texture != batchTexture_ || blended != state_.blended ||
        gathered_.vertices.size() - batchStart_ == kBatchVertices) {
        flush();
        batchTexture_ = texture;
        state_.blended = blended;
    }
    gathered_.vertices.insert(gathered_.vertices.end(), quad.begin(), quad.end());
}

void Renderer::countFill(const Quad& quad, const BatchState& state) {
    const double screens = areaWithin(quad, state.scissor.value_or(screen_)) /
                           (static_cast<double>(screen_.width) * screen_.height);
    gathered_.fill.screens += screens;
    // Marking a stencil writes no colour, so nothing is blended.
    if (state.blended && state.stencil == BatchState::Stencil::Test) gathered_.fill.blended += screens;
}

namespace {

/// Keeps what of `quad` no cover hides: all of it, the parts of an upright one left uncovered, or nothing.
void keepUncovered(const Quad& quad, const std::optional<Box>& box, const std::vector<Box>& covers,
                   std::vector<Quad>& kept) {
    // A quad beneath many covers is cut no further than this.
    constexpr std::size_t kMostPieces = 16;
    if (covers.empty()) {
        kept.push_back(quad);
    } else if (box && cuttable(quad)) {
        std::vector<Box> boxes{*box};
        std::vector<Box> next;
        for (const Box& cover : covers) {
            if (boxes.size() > kMostPieces) break;
            next.clear();
            for (const Box& each : boxes) subtract(each, cover, next);
            std::swap(boxes, next);
        }
        if (boxes.size() == 1 && boxes[0].holds(*box)) {
            kept.push_back(quad);
        } else {
            for (const Box& part : boxes) kept.push_back(cut(quad, *box, part));
        }
    } else if (std::ranges::none_of(covers, [&](const Box& cover) {
                   return std::ranges::all_of(quad, [&](auto& v) { return cover.holds(v.position); });
               })) {
        kept.push_back(quad);
    }
}

}  // namespace

void Renderer::leaveOutHidden() {
    // A few panels over a screen; a smaller one saves less than it costs to test every quad beneath it.
    constexpr std::size_t kMostCovers = 8;
    constexpr double kLeastCover = 0.02;
    const Box screen = Box::of(screen_);
    const double leastCover = kLeastCover * screen.area();

    // From the last quad to the first, so that each meets the covers drawn after it.
    std::vector<Box> covers;
    std::vector<std::vector<Quad>> kept(gathered_.batches.size());
    for (std::size_t b = gathered_.batches.size(); b-- > 0;) {
        const Batch& batch = gathered_.batches[b];
        const BatchState& state = batch.state;
        const bool paints = state.stencil == BatchState::Stencil::Test;
        const bool covering = paints && !state.blended && state.stencilDepth == 0;
        for (std::size_t first = batch.first + batch.count; first > batch.first;) {
            first -= 4;
            Quad quad;
            std::copy_n(gathered_.vertices.begin() + static_cast<std::ptrdiff_t>(first), 4, quad.begin());
            const std::optional<Box> box = uprightBox(quad);
            // A stencil's shape is kept whole: what it lets through is drawn later, and its own lowering too.
            if (paints) {
                keepUncovered(quad, box, covers, kept[b]);
            } else {
                kept[b].push_back(quad);
            }
            if (!covering || !box || covers.size() == kMostCovers) continue;
            if (state.scissor && !Box::of(*state.scissor).holds(*box)) continue;
            if (!box->apart(screen) && box->within(screen).area() >= leastCover) covers.push_back(*box);
        }
    }

    gathered_.fill = {};
    for (std::size_t b = 0; b < kept.size(); ++b) {
        std::ranges::reverse(kept[b]);
        for (const Quad& quad : kept[b]) countFill(quad, gathered_.batches[b].state);
    }
    joinApartBatches(kept);
}

void Renderer::joinApartBatches(std::vector<std::vector<Quad>>& kept) {
    // How far back a batch looks for one it may join; each step is a test of two boxes.
    constexpr std::size_t kFarthest = 48;
    struct Group {
        std::size_t batch;  ///< whose state and texture it draws with
        std::vector<std::size_t> members;
        std::size_t vertices = 0;
        Box box;
    };
    std::vector<Group> groups;
    for (std::size_t b = 0; b < kept.size(); ++b) {
        if (kept[b].empty()) continue;
        const Batch& batch = gathered_.batches[b];
        const Box box = Box::around(kept[b], &Vertex::position);
        const std::size_t vertices = kept[b].size() * 4;
        // A batch drawn earlier than it was gathered looks the same if it meets nothing that it passes: the
        // pixels it blends with, and the stencil it is tested against, are then as they were.
        Group* joined = nullptr;
        for (std::size_t g = groups.size(), looked = 0; g-- > 0 && looked < kFarthest; ++looked) {
            Group& group = groups[g];
            const Batch& other = gathered_.batches[group.batch];
            if (other.state == batch.state && other.texture == batch.texture &&
                other.revision == batch.revision && group.vertices + vertices <= kBatchVertices) {
                joined = &group;
                break;
            }
            if (!box.apart(group.box)) break;
        }
        if (!joined) joined = &groups.emplace_back(Group{b, {}, 0, box});
        joined->members.push_back(b);
        joined->vertices += vertices;
        joined->box.take(box);
    }

    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    vertices.reserve(gathered_.vertices.size());
    for (const Group& group : groups) {
        const Batch& batch = gathered_.batches[group.batch];
        bool begun = false;
        for (const std::size_t member : group.members) {
            for (const Quad& quad : kept[member]) {
                // Cutting may have made more quads than one call takes.
                if (!std::exchange(begun, true) || batches.back().count == kBatchVertices)
                    batches.push_back({batch.state, batch.texture, batch.revision, vertices.size(), 0});
                vertices.insert(vertices.end(), quad.begin(), quad.end());
                batches.back().count += 4;
            }
        }
    }
    gathered_.batches = std::move(batches);
    gathered_.vertices = std::move(vertices);
    drawCalls_ = static_cast<int>(gathered_.batches.size());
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
    const std::size_t shapeFrom = gathered_.vertices.size();
    shape();
    // A shape that is wholly off screen lets nothing through.
    const int callsBefore = drawCalls_;
    setStencil(BatchState::Stencil::Test, depth + 1);
    if (drawCalls_ > callsBefore) {
        const Quad lowering = boxAround(shapeFrom);
        content();
        setStencil(BatchState::Stencil::Lower, depth + 1);
        addQuad(white_, lowering, false);
    }
    setStencil(BatchState::Stencil::Test, depth);
}

Quad Renderer::boxAround(std::size_t firstVertex) const {
    // What a stencil's shape raised is all that stands at its depth, so lowering what does within a box
    // around it undoes just that, with one quad however many the shape took: a circle takes dozens. The box
    // reaches a pixel further, so that no pixel on its edge is left raised by rounding.
    const Vec2 first = gathered_.vertices[firstVertex].position;
    Box box{first.x, first.y, first.x, first.y};
    for (std::size_t i = firstVertex; i < gathered_.vertices.size(); ++i)
        box.take(gathered_.vertices[i].position);
    const Vec2 pixel =
        pixelScale_.x > 0 && pixelScale_.y > 0 ? Vec2{1 / pixelScale_.x, 1 / pixelScale_.y} : Vec2{};
    box = {box.left - pixel.x, box.bottom - pixel.y, box.right + pixel.x, box.top + pixel.y};
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {}, colors::kWhite}; };
    return {corner(box.left, box.bottom), corner(box.right, box.bottom), corner(box.right, box.top),
            corner(box.left, box.top)};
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
