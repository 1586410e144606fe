#include "engine/text/TextLayout.h"

#include <algorithm>
#include <optional>

#include "engine/text/Font.h"

namespace engine {
namespace {

// Of a line's height, below the baseline. Capitals and digits then stand in the middle of the line.
constexpr float kDescent = 0.21F;

struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    std::optional<std::size_t> next;  // where the following line starts
};

/// A place where a line may end.
struct Break {
    std::size_t glyphs;
    float width;
    std::size_t next;
};

bool isSpace(char32_t character) {
    return character == ' ' || character == '\t';
}

/// Controls, zero-width spaces and joiners, and variation selectors.
bool isUnseen(char32_t character) {
    return (character < ' ' && !isSpace(character)) || character == 0x7F ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0xFE00 && character <= 0xFE0F) ||
           character == 0xFEFF;
}

Line setLine(std::u32string_view text, std::size_t start, Font& font, const TextFormat& format) {
    const float limit = format.dimensions.width > 0 ? format.dimensions.width : format.lineWidth;
    Line line;
    std::optional<Break> lastGap;
    float inkEnd = 0;
    bool afterSpace = false;
    std::optional<unsigned> previous;

    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\n') {
            line.next = i + 1;
            break;
        }
        if (isUnseen(text[i])) continue;
        const bool space = isSpace(text[i]);
        const Font::Glyph glyph = font.glyph(space ? U' ' : text[i]);
        const float x = line.width + (previous ? font.kerning(*previous, glyph.index) * format.fontSize : 0);
        const float end = x + glyph.advance * format.fontSize;
        if (!space) {
            // A word longer than the line is cut where it overflows; an accent stays with its letter.
            const Break here{line.glyphs.size(), inkEnd, i};
            if (afterSpace && here.glyphs > 0 && !format.breaksAnywhere) lastGap = here;
            if (limit > 0 && end > limit && here.glyphs > 0 && glyph.advance > 0) {
                const Break chosen = lastGap.value_or(here);
                line.glyphs.resize(chosen.glyphs);
                return {std::move(line.glyphs), chosen.width, chosen.next};
            }
            line.glyphs.push_back({glyph.index, i, {x, 0}});
            inkEnd = end;
        }
        line.width = end;
        previous = glyph.index;
        afterSpace = space;
    }
    // Spaces at the end take room, for a cursor to stand behind, but never more than there is.
    if (limit > 0 && line.width > limit) line.width = std::max(limit, inkEnd);
    return line;
}

/// The share of the spare room that goes before the text.
float leadingShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOutText(std::u32string_view text, Font& font, const TextFormat& format) {
    std::vector<Line> lines;
    float widest = 0;
    for (std::optional<std::size_t> start = 0; start; start = lines.back().next) {
        lines.push_back(setLine(text, *start, font, format));
        widest = std::max(widest, lines.back().width);
    }

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    const float lineHeight = format.lineHeight();
    const float height = lineHeight * static_cast<float>(lines.size());
    const Size fixed = format.dimensions;
    layout.size = {fixed.width > 0 ? fixed.width : std::ceil(widest),
                   fixed.height > 0 ? fixed.height : height};

    float top = layout.size.height - (layout.size.height - height) * leadingShare(format.verticalAlign);
    for (const Line& line : lines) {
        top -= lineHeight;
        const Vec2 origin{(layout.size.width - line.width) * leadingShare(format.align),
                          top + lineHeight * kDescent};
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.origin += origin;
            layout.glyphs.push_back(glyph);
        }
        layout.endX = origin.x + line.width;
    }
    return layout;
}

}  // namespace engine
