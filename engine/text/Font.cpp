/*
 * Opens a typeface from bytes in memory with FreeType, measures its glyphs and pairs in ems, and
 * renders single glyphs to bitmaps. `load` keeps one font for each path, and `glyph` and `kerning`
 * remember their answers, whereas `rasterise` works afresh on each call. A null `face_` marks a
 * font that could not be opened, and these three methods test it before they touch FreeType.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr float kBlankAdvance = 0.5F;

struct LoadedFonts {
    std::map<std::string, Ref<Font>> byPath;
};

// The first call passes no buffer and only learns the length; the second fills the string. A face
// without the table gives an empty string.
std::string readTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::string table(length, '\0');
    FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(table.data()), &length);
    return table;
}

// Replaces `shape` by its outer border, `radius` 64ths of a pixel further out, and frees the old
// outline. Without a stroker the glyph stays as it was.
void fatten(FT_Library library, FT_Glyph& shape, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap toBitmap(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& coverage = rendered.bitmap;
    Image image = Image::filled(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are `pitch` bytes apart, which can be more than the width.
            const std::uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            // The colour is multiplied by the alpha already, so white at a coverage of 64 is 64 in
            // all four channels.
            image.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    // `top` counts upwards from the baseline to the upper edge: with a top of 10 and 13 rows, the
    // lower edge is at -3.
    const Vec2 corner{rendered.left, rendered.top - image.height};
    return {std::move(image), corner};
}

}  // namespace

// A font that failed stays in the map too, so its file is read and logged only once. The map holds
// the reference; the caller gets a plain pointer.
Font* Font::load(const std::string& path) {
    Ref<Font>& font = perRun<LoadedFonts>().byPath[path];
    if (!font) {
        font = make<Font>(files().read(path));
        if (!font->valid()) log("Cannot read the font %s", path.c_str());
    }
    return font;
}

Font::Font(std::string bytes) : bytes_(std::move(bytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
    FT_Face face = nullptr;
    // An early return leaves `face_` null. A face that was opened but is not scalable still
    // belongs to the library and goes with it.
    if (FT_Init_FreeType(&library_) != 0 ||
        FT_New_Memory_Face(library_, data, static_cast<FT_Long>(bytes_.size()), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face))
        return;
    face_ = face;
    kerning_ = Kerning(readTable(face_, TTAG_GPOS));
}

Font::~Font() {
    // This also closes the face, which must happen while `bytes_` still exists.
    FT_Done_FreeType(library_);
}

float Font::toEms(long units) const {
    return static_cast<float>(units) / face_->units_per_EM;
}

Font::Glyph Font::glyph(char32_t character) {
    if (!face_) return {0, kBlankAdvance};
    const auto [entry, added] = glyphs_.try_emplace(character);
    if (added) {
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        FT_Fixed advance = 0;
        // Unscaled advances come in font units: 1024 in a face of 2048 units to the em is 0.5.
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, toEms(advance)};
    }
    return entry->second;
}

float Font::kerning(unsigned left, unsigned right) {
    if (!face_) return 0;
    // Glyph indices in such fonts fit 16 bits, so each pair has its own key: 3 and 5 give 196613.
    const auto [entry, added] = pairs_.try_emplace(left << 16 | right);
    if (added) entry->second = toEms(kerning_.between(left, right));
    return entry->second;
}

GlyphBitmap Font::rasterise(unsigned glyph, const GlyphStyle& style) {
    // Light hinting moves only horizontal edges onto the grid, so the unhinted advances still fit.
    FT_Glyph shape = nullptr;
    // With both resolutions 0 FreeType assumes 72 dpi, where a point is a pixel.
    if (!face_ || FT_Set_Char_Size(face_, style.emWidth, style.emHeight, 0, 0) != 0 ||
        FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face_->glyph, &shape) != 0)
        return {};
    // Stroking needs the outline, so it comes before rendering.
    if (style.stroke > 0) fatten(library_, shape, style.stroke);
    FT_Vector origin{style.shift, 0};
    GlyphBitmap bitmap;
    // Success frees the outline and puts the bitmap in `shape`; failure leaves the outline there.
    // Either way one glyph remains to be freed below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0)
        bitmap = toBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace engine
