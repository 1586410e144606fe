#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Font;

enum class Align { Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextFormat {
    float fontSize = 0;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineWidth = 0;  ///< 0 for no limit
    Size dimensions;      ///< a side of 0 follows the text
    bool breaksAnywhere = false;

    float lineHeight() const { return std::round(fontSize * 1.17F); }
};

struct PlacedGlyph {
    unsigned glyph;
    std::size_t character;  ///< its place in the text
    Vec2 origin;            ///< on the baseline
};

/// A text set in lines, in design units from the lower-left corner of its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Size size;
    int lineCount = 0;
    float endX = 0;  ///< where the last line ends
};

TextLayout layOutText(std::u32string_view text, Font& font, const TextFormat& format);

}  // namespace engine
