#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// UTF-8 text in a TrueType font. Anchored at its centre and as large as its lines, of which even an empty
/// text has one; the outline takes no room. Its tint and opacity pass down to its children.
class Label : public Node {
public:
    Label(std::string_view text, const std::string& fontFile, float fontSize, Align align = Align::Left);
    ~Label() override;

    const std::string& text() const { return text_; }
    /// An unchanged text costs nothing.
    void setText(std::string_view text);
    /// These two cost what they add or take away, however long the text is.
    void appendText(std::string_view more);
    void dropTextEnd(std::size_t bytes);

    float fontSize() const { return format_.fontSize; }
    void setFontSize(float size) { change(format_.fontSize, size); }
    void setAlignment(Align align) { change(format_.align, align); }
    /// Within fixed dimensions.
    void setVerticalAlignment(VerticalAlign align) { change(format_.verticalAlign, align); }
    /// Wraps at this width (0 for never). The label stays as wide as its widest line.
    void setLineWidth(float width) { change(format_.lineWidth, width); }
    /// Fixes the label's size and wraps at its width. A side of 0 follows the text.
    void setDimensions(Size size) { change(format_.dimensions, size); }
    /// Fills each line to the brim instead of wrapping between words.
    void setBreaksAnywhere(bool anywhere) { change(format_.breaksAnywhere, anywhere); }

    Color textColor() const { return textColor_; }
    /// The letters' colour and alpha. `setColor` tints letters and outline alike.
    void setTextColor(Color color) { textColor_ = color; }
    void setOutline(Color color, float width = 1);
    /// Gives `count` characters (not bytes) from `first` a colour of their own, whatever the text becomes.
    /// A later range wins.
    void addColorRange(std::size_t first, std::size_t count, Color color);
    void clearColorRanges() { colorRanges_.clear(); }
    Color colorOfCharacter(std::size_t index) const;

    Size size() const override { return layout().size; }
    void setSize(Size size) override { setDimensions(size); }
    float lineHeight() const { return format_.lineHeight(); }
    int lineCount() const { return layout().lineCount; }
    const TextLayout& layout() const;

protected:
    void draw(Renderer& renderer, const Pen& pen) override;

private:
    struct ColorRange {
        std::size_t first;
        std::size_t count;
        Color color;
    };

    template <class T>
    void change(T& setting, T value) {
        if (std::exchange(setting, value) != value) layout_.reset();
    }

    std::string text_;
    Ref<Font> font_;
    TextFormat format_;
    mutable std::optional<TextLayout> layout_;

    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    std::vector<ColorRange> colorRanges_;
    std::optional<Vec2> drawnScale_;
};

}  // namespace engine
