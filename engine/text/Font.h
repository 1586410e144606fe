#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/text/Kerning.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// How a glyph is turned into pixels. Lengths are in 64ths of a pixel.
struct GlyphStyle {
    int emWidth = 0;
    int emHeight = 0;
    int stroke = 0;  ///< how much fatter than the glyph, all round
    int shift = 0;   ///< to the right, for a place between two pixels

    auto operator<=>(const GlyphStyle&) const = default;
};

/// White, with the coverage as its alpha.
struct GlyphBitmap {
    Image image;
    Vec2 corner;  ///< the lower-left one, in pixels from the glyph's origin
};

/// A typeface. Its measures are in ems and unhinted, so they hold at every size.
class Font : public RefCounted {
public:
    struct Glyph {
        unsigned index = 0;  ///< 0 is the font's box for a character it lacks
        float advance = 0;
    };

    /// One font for each file and run. A file that is not a font gives one that takes room and shows nothing.
    static Font* load(const std::string& path);

    explicit Font(std::string bytes);
    ~Font() override;

    bool valid() const { return face_ != nullptr; }
    Glyph glyph(char32_t character);
    float kerning(unsigned left, unsigned right);
    GlyphBitmap rasterise(unsigned glyph, const GlyphStyle& style);

private:
    float toEms(long units) const;

    std::string bytes_;  // FreeType reads them for as long as the face lives
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    Kerning kerning_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, float> pairs_;
};

}  // namespace engine
