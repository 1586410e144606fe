/*
 * Caches rasterised glyphs by font, glyph and style, and packs their images into shared texture
 * pages. A miss in `find` goes through `store` to `shelfFor`, which picks a row on the last page,
 * opens a row or page, or empties the whole atlas when the pages run out.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/PerRun.h"

namespace engine {
namespace {

// A clear pixel all round each glyph is drawn with it, so that scaled and turned text keeps soft edges.
constexpr int kMargin = 1;
// Rounding heights up to this step lets glyphs of nearly equal height share a shelf.
constexpr int kShelfStep = 4;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(Font& font, unsigned glyph, const GlyphStyle& style) {
    const std::tuple<const Font*, unsigned, GlyphStyle> key{&font, glyph, style};
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
    ++rasterised_;
    // Stored before it is entered in the map, since `store` may clear `entries_`.
    Entry entry = store(font.rasterise(glyph, style));
    return entries_.emplace(key, std::move(entry)).first->second;
}

const GlyphAtlas::Entry* GlyphAtlas::findMade(Font& font, unsigned glyph, const GlyphStyle& style) const {
    const auto found = entries_.find({&font, glyph, style});
    return found != entries_.end() ? &found->second : nullptr;
}

void GlyphAtlas::setPixelScale(Vec2 scale) {
    if (std::exchange(pixelScale_, scale) != scale) clear();
}

GlyphAtlas::Entry GlyphAtlas::store(const GlyphBitmap& bitmap) {
    const int width = bitmap.image.width + 2 * kMargin;
    const int height = bitmap.image.height + 2 * kMargin;
    // A glyph without pixels, or too large for a page, gets an entry with a null page. `find`
    // keeps that too, so it is not rasterised again.
    if (bitmap.image.pixels.empty() || width > kPageSize || height > kPageSize) return {};
    // An image 13 pixels high needs 15 with its margins and gets a shelf of 16.
    Shelf& shelf = shelfFor(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
    const int x = std::exchange(shelf.used, shelf.used + width);
    pages_.back()->patch(x + kMargin, shelf.y + kMargin, bitmap.image);
    const auto share = [](int pixels) { return static_cast<float>(pixels) / kPageSize; };
    return {pages_.back(),
            {share(x), share(shelf.y), share(width), share(height)},
            {bitmap.corner.x - kMargin, bitmap.corner.y - kMargin, width, height}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
    }
    // Without shelves, `y` starts at the page's end, which forces a new page.
    const int y = shelves_.empty() ? kPageSize : shelves_.back().y + shelves_.back().height;
    if (y + height <= kPageSize) return shelves_.emplace_back(Shelf{y, height});

    if (pages_.size() == kMaxPages) clear();
    pages_.emplace_back(make<Texture>(Image::filled(kPageSize, kPageSize), Texture::Use::Patchable));
    // Shelves describe only the newest page, so room left on earlier ones is given up.
    shelves_ = {{0, height}};
    return shelves_.back();
}

void GlyphAtlas::clear() {
    entries_.clear();
    pages_.clear();
    shelves_.clear();
}

GlyphAtlas& glyphAtlas() {
    return perRun<GlyphAtlas>();
}

}  // namespace engine
