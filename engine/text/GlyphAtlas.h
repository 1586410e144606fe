#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The rasterised glyphs of all fonts and sizes, packed into a few textures so that labels batch together.
/// When those are full it starts afresh, and the glyphs still in use come back as they are drawn.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr std::size_t kMaxPages = 4;

    struct Entry {
        Ref<Texture> page;  ///< null for a glyph without ink
        Rect uv;
        Rect box;  ///< in pixels from the glyph's origin
    };

    /// Good until the next call.
    const Entry& find(Font& font, unsigned glyph, const GlyphStyle& style);
    /// The glyph if it has been rasterised already, else null. Good until the next call of `find`.
    const Entry* findMade(Font& font, unsigned glyph, const GlyphStyle& style) const;
    /// Starts afresh when the window's scale has changed, since no size in the atlas is then of any use.
    void setPixelScale(Vec2 scale);
    /// Lets go of every page. The glyphs that are shown come back as they are drawn.
    void clear();

    std::size_t pageCount() const { return pages_.size(); }
    /// How many glyphs have been rasterised in this run.
    int rasterisedCount() const { return rasterised_; }

private:
    /// A row of glyphs of about the same height, on the last page.
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };

    Entry store(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);

    std::map<std::tuple<const Font*, unsigned, GlyphStyle>, Entry> entries_;
    std::vector<Ref<Texture>> pages_;
    std::vector<Shelf> shelves_;
    Vec2 pixelScale_;
    int rasterised_ = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
