#include "engine/text/Label.h"

#include <algorithm>
#include <chrono>

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kSubpixels = 64;
constexpr float kSmallestEm = 4;
constexpr float kLargestEm = 256;
// Below this size, a letter half a pixel out of place shows as uneven spacing.
constexpr float kFinelyPlacedBelow = 32;
constexpr float kPlacesPerPixel = 4;
constexpr float kZoomSizesPerDoubling = 3;

/// How one label's glyphs get onto the window in one frame.
struct Raster {
    Vec2 em;          // in pixels
    Vec2 scale;       // from the label's units to the glyphs' pixels
    Affine toDesign;  // from those pixels
    bool snapped;     // whether they are the window's own
};

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

/// A zooming label is drawn from the next larger of a few sizes, not from a new one every frame.
float zoomSize(float em) {
    const float step = std::ceil(std::log2(std::clamp(em, kSmallestEm, kLargestEm)) * kZoomSizesPerDoubling);
    return std::exp2(step / kZoomSizesPerDoubling);
}

/// Rounded to quarters of a pixel, so that labels of much the same size share their glyphs.
int toSubpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * 4)) * (kSubpixels / 4);
}

Raster chooseRaster(const Affine& place, Vec2 pixelScale, Vec2 scale, float fontSize, bool steady) {
    constexpr float kLevel = 1e-4F;
    const Vec2 em = scale * fontSize;
    const bool upright =
        std::abs(place.b) < kLevel && std::abs(place.c) < kLevel && place.a > 0 && place.d > 0;
    if (steady && upright && std::min(em.x, em.y) >= kSmallestEm && std::max(em.x, em.y) <= kLargestEm) {
        const Vec2 pixel{1 / pixelScale.x, 1 / pixelScale.y};
        const Vec2 corner{std::round(place.tx * pixelScale.x), std::round(place.ty * pixelScale.y)};
        return {em, scale, Affine::of(times(corner, pixel), 0, pixel), true};
    }
    const Vec2 larger{zoomSize(em.x), zoomSize(em.y)};
    return {larger, larger / fontSize, place * Affine::of({}, 0, {fontSize / larger.x, fontSize / larger.y}),
            false};
}

void drawGlyph(Renderer& renderer, const Raster& raster, Font& font, const PlacedGlyph& glyph, float stroke,
               Color color) {
    GlyphStyle style{toSubpixels(raster.em.x), toSubpixels(raster.em.y),
                     toSubpixels(stroke * (raster.scale.x + raster.scale.y) / 2)};
    Vec2 origin = times(glyph.origin, raster.scale);
    if (raster.snapped) {
        const float places = raster.em.x < kFinelyPlacedBelow ? kPlacesPerPixel : 1;
        const float x = std::round(origin.x * places) / places;
        origin = {std::floor(x), std::round(origin.y)};
        style.shift = toSubpixels(x - origin.x);
    }
    GlyphAtlas& atlas = glyphAtlas();
    const GlyphAtlas::Entry* entry = atlas.findMade(font, glyph.glyph, style);
    if (!entry) {
        // A frame that may wait for its glyphs rasterises them a few at a time.
        if (renderer.makingSpent()) {
            renderer.noteLacking();
            return;
        }
        const auto began = std::chrono::steady_clock::now();
        entry = &atlas.find(font, glyph.glyph, style);
        renderer.noteMaking(std::chrono::steady_clock::now() - began);
    }
    if (!entry->page) return;
    const Rect box{origin.x + entry->box.x, origin.y + entry->box.y, entry->box.width, entry->box.height};
    renderer.drawRect({raster.toDesign, color}, entry->page, entry->uv, box);
}

}  // namespace

Label::Label(std::string_view text, const std::string& fontFile, float fontSize, Align align)
    : text_(text), font_(Font::load(fontFile)) {
    format_.fontSize = fontSize;
    format_.align = align;
    setAnchor(anchor::kCentre);
    setTintsChildren(true);
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void Label::appendText(std::string_view more) {
    if (more.empty()) return;
    text_ += more;
    layout_.reset();
}

void Label::dropTextEnd(std::size_t bytes) {
    if (bytes == 0) return;
    text_.resize(text_.size() - std::min(bytes, text_.size()));
    layout_.reset();
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::addColorRange(std::size_t first, std::size_t count, Color color) {
    colorRanges_.push_back({first, count, color});
}

Color Label::colorOfCharacter(std::size_t index) const {
    Color color = textColor_;
    for (const ColorRange& range : colorRanges_) {
        if (index >= range.first && index - range.first < range.count) color = range.color;
    }
    return color;
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = layOutText(decodeUtf8(text_), *font_, format_);
    return *layout_;
}

void Label::draw(Renderer& renderer, const Pen& pen) {
    const Affine& place = pen.transform;
    const Vec2 pixelScale = renderer.pixelScale();
    const Vec2 scale{times({place.a, place.b}, pixelScale).length(),
                     times({place.c, place.d}, pixelScale).length()};
    const bool steady = std::exchange(drawnScale_, scale).value_or(scale) == scale;

    // Accents and the outline reach beyond the box.
    const float reach = fontSize() + outlineWidth_;
    const Rect ink{-reach, -reach, width() + 2 * reach, height() + 2 * reach};
    if (pen.tint.a == 0 || place.bounds(ink).intersection(renderer.visibleArea()).empty()) return;

    glyphAtlas().setPixelScale(pixelScale);
    const Raster raster = chooseRaster(place, pixelScale, scale, fontSize(), steady);
    // All outlines first, so that none covers the letter before it.
    if (outlineWidth_ > 0) {
        for (const PlacedGlyph& glyph : layout().glyphs)
            drawGlyph(renderer, raster, *font_, glyph, outlineWidth_, outlineColor_ * pen.tint);
    }
    for (const PlacedGlyph& glyph : layout().glyphs)
        drawGlyph(renderer, raster, *font_, glyph, 0, colorOfCharacter(glyph.character) * pen.tint);
}

}  // namespace engine
