/*
 * Checks how labels lay out, colour and rasterise their text, and how a text field edits it.
 * Layout tests read glyph origins and sizes straight from the label, while drawing tests take a
 * picture with shoot() and compare or count its pixels. The tests on rasterising also read the
 * counters of the shared glyph atlas, which change when something is drawn and not when a frame is
 * merely stepped.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/WidgetStage.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextField.h"

namespace engine {
namespace {

class LabelTest : public WidgetStage {
protected:
    Label* show(std::string_view text, float size = 20) {
        return scene()->add(make<Label>(text, kFont, size), {50, 50});
    }
    float widthOf(std::string_view text) { return make<Label>(text, kFont, 20)->width(); }
    // Takes a new picture at each call, so it sees changes made to a label since the last one.
    auto count(Color color) { return std::ranges::count(shoot().pixels, color); }

    /// The label's ASCII text without its spaces, a bar between lines.
    static std::string linesOf(const Label* label) {
        // A glyph's `character` is used as a byte index into the text, which holds only while each
        // character is one byte. A new line is told by a glyph whose origin has another height
        // than the one before.
        std::string lines;
        const auto& glyphs = label->layout().glyphs;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (i > 0 && glyphs[i].origin.y != glyphs[i - 1].origin.y) lines += '|';
            lines += label->text()[glyphs[i].character];
        }
        return lines;
    }
};

TEST_F(LabelTest, WrapsWithinItsLineWidth) {
    // The width holds five digits. In "1 2345678" the long word first moves to a line of its own
    // and is then cut after 23456. Breaking anywhere lets "12 34" fill the first line and leaves
    // 567. Spaces at a break take no room on either line.
    const struct {
        const char* text;
        bool anywhere;
        const char* lines;
    } cases[] = {
        {"12 34 56", false, "1234|56"},  {"12\n34", false, "12|34"},     {"1 2345678", false, "1|23456|78"},
        {"12 34567", false, "12|34567"}, {"12 34567", true, "1234|567"}, {"12345     6", false, "12345|6"},
    };
    for (const auto& [text, anywhere, lines] : cases) {
        Label* label = show(text);
        label->setLineWidth(widthOf("12345") + 1);
        label->setBreaksAnywhere(anywhere);
        EXPECT_EQ(linesOf(label), lines);
        EXPECT_LE(label->width(), widthOf("12345") + 1) << text;
        // A line at this font size is 23 high, so "1234|56", with one bar, must measure 46.
        EXPECT_EQ(label->height(), 23 * (std::ranges::count(std::string(lines), '|') + 1)) << text;
    }
    Label* narrow = show("123");
    // No digit fits in a width of 1, yet each line still takes one glyph, so the wrapping moves on
    // and ends.
    narrow->setLineWidth(1);
    EXPECT_EQ(linesOf(narrow), "1|2|3");
}

TEST_F(LabelTest, AlignsWithinFixedDimensions) {
    Label* label = show("1");
    label->setDimensions({80, 63});
    // Taken before the alignment changes, as the mark to measure from. One line of 23 in a height
    // of 63 leaves 40 free, so centring lowers the text by 20, and y is less further down.
    const Vec2 topLeft = label->layout().glyphs[0].origin;
    label->setAlignment(Align::Right);
    label->setVerticalAlignment(VerticalAlign::Centre);
    EXPECT_EQ(label->size(), Size(80, 63));
    EXPECT_NEAR(label->layout().glyphs[0].origin.x, 80 - widthOf("1"), 1);
    EXPECT_NEAR(label->layout().glyphs[0].origin.y, topLeft.y - 20, 0.01);
}

TEST_F(LabelTest, KernsPairs) {
    for (const std::string pair : {"AV", "To", "LT"}) {
        // Letters measured alone have no neighbour to be kerned with, so their sum is the width
        // without kerning. At size 200 the pair must be narrower by more than 4, well beyond what
        // rounding could explain.
        const float apart = make<Label>(pair.substr(0, 1), kFont, 200)->width() +
                            make<Label>(pair.substr(1), kFont, 200)->width();
        EXPECT_LT(make<Label>(pair, kFont, 200)->width(), apart - 4) << pair;
    }
}

TEST_F(LabelTest, SurvivesBadBytesMissingGlyphsAndAMissingFont) {
    EXPECT_EQ(show("ếữđ")->layout().glyphs.size(), 3U);
    // The stray byte counts as one character and the cut-off sequence at the end as another, which
    // with a and b makes four. The literal is split because a 'b' straight after \xFF would be
    // read as part of the hex escape.
    EXPECT_EQ(show("a\xFF"
                   "b\xE1\xBA")
                  ->layout()
                  .glyphs.size(),
              4U);
    EXPECT_GT(show("漢")->width(), 0);
    shoot();
    scene()->removeAllChildren();
    // A label whose font cannot be loaded still has a width for the layout to use, but draws
    // nothing.
    EXPECT_GT(scene()->add(make<Label>("abc", "none.ttf", 20), {50, 50})->width(), 0);
    EXPECT_EQ(count(colors::kWhite), 0);
}

TEST_F(LabelTest, ColoursLettersRangesAndOutline) {
    Label* label = show("ÍI", 80);
    label->setTextColor(colors::kRed);
    // The range counts characters, not bytes: Í takes two bytes in UTF-8, yet position 1 is the I.
    label->addColorRange(1, 1, colors::kGreen);
    label->setOutline(colors::kBlue, 2);
    shoot();
    std::vector<Color> across;
    // Walks one row through the middle and keeps only pixels with a channel at full strength,
    // which leaves out the background and the blended edges. Once equal neighbours are merged,
    // what remains is the order of the colours from left to right.
    for (int x = 0; x < 100; ++x) {
        const Color color = pixel(x, 50).withAlpha(255);
        if (color.r == 255 || color.g == 255 || color.b == 255) across.push_back(color);
    }
    across.erase(std::unique(across.begin(), across.end()), across.end());
    EXPECT_EQ(across,
              (std::vector{colors::kBlue, colors::kRed, colors::kBlue, colors::kGreen, colors::kBlue}));

    label->clearColorRanges();
    EXPECT_EQ(count(colors::kGreen), 0);
    label->setOpacity(128);
    EXPECT_EQ(count(colors::kRed) + count(colors::kBlue), 0);
}

TEST_F(LabelTest, IsDrawnAtTheWindowsPixelsWhereverItStands) {
    Label* label = show("Hex", 40);
    label->setAnchor(anchor::kBottomLeft);
    label->setPosition({10, 20});
    const auto sharp = shoot().pixels;
    ASSERT_GT(count(colors::kWhite), 200);

    // Both coordinates round to the whole pixels 10 and 20 used before, so the picture must be the
    // same to the last pixel.
    label->setPosition({10.3, 19.7});
    EXPECT_TRUE(shoot().pixels == sharp);

    // Half the size in a window that shows it twice as large; only the baseline's rounding may differ.
    const auto solid = count(colors::kWhite);
    // Doubled by the window, font size 20 at (5, 10) becomes 40 at (10, 20). Only the number of
    // white pixels is compared, since the baseline may land on another row.
    director().setDesignSize({50, 50});
    label->setFontSize(20);
    label->setPosition({5, 10});
    shoot();
    EXPECT_EQ(count(colors::kWhite), solid);
}

TEST_F(LabelTest, RasterisesOnlyWhatIsNewAndSeen) {
    // The three 8s share one glyph, and the label at x 500 lies outside the view, so the first
    // drawing rasterises a single glyph.
    Label* label = show("88", 40);
    show("8", 40);
    show("hidden")->setX(500);
    step();
    EXPECT_EQ(glyphAtlas().rasterisedCount(), 0);
    shoot();
    EXPECT_EQ(glyphAtlas().rasterisedCount(), 1);

    // The scale grows from 1.02 to 2 in fifty drawn frames. At most five glyphs in all means that
    // a growing label mostly reuses what it has instead of making a glyph for each new scale.
    for (int frame = 1; frame <= 50; ++frame) {
        label->setScale(1 + static_cast<float>(frame) / 50);
        shoot();
    }
    EXPECT_LE(glyphAtlas().rasterisedCount(), 5);
}

TEST_F(LabelTest, FontSizesAndOutlinesShareOneDrawCall) {
    for (int size = 10; size < 40; size += 3)
        show("Gold 123", static_cast<float>(size))->setOutline(colors::kRed);
    shoot();
    EXPECT_EQ(engine().renderer()->drawCalls(), 1);
}

TEST_F(LabelTest, TheAtlasStaysBoundedAndTextSurvivesItsRenewal) {
    show("Hex");
    const auto before = shoot().pixels;
    Font& font = *Font::load(kFont);
    // Asks for W at eighty sizes, each a glyph of its own, to push the atlas to its limit. "Hex"
    // must afterwards look as it did, whatever had to make room.
    for (int em = 400; em < 480; ++em) glyphAtlas().find(font, font.glyph('W').index, {em * 64, em * 64});
    EXPECT_LE(glyphAtlas().pageCount(), GlyphAtlas::kMaxPages);
    step();
    EXPECT_TRUE(shoot().pixels == before);

    // Another design size changes the scale at which glyphs are needed, and the atlas is expected
    // to be back to one page after the next drawing.
    director().setDesignSize({90, 90});
    shoot();
    EXPECT_EQ(glyphAtlas().pageCount(), 1U);
}

TEST_F(LabelTest, ATextFieldEditsWholeCharacters) {
    auto* field = scene()->add(make<TextField>("Name", kFont, 20), {});
    field->attachKeyboard();
    keyboard().type("aế");
    field->setSecure(true);
    // There is one bullet for each character, not each byte: ế alone takes three bytes. `text` is
    // what the field shows, `typed` what was entered, and a backspace takes the whole ế.
    EXPECT_EQ(field->text(), "••");
    keyboard().backspace();
    EXPECT_EQ(field->typed(), "a");
    keyboard().backspace();
    // One backspace more than there are characters does no harm, and the empty field shows its
    // placeholder unmasked although it is secure.
    keyboard().backspace();
    EXPECT_EQ(field->text(), "Name");

    // The line break ends the entry: the keyboard closes and the c after it is dropped.
    keyboard().type("b\nc");
    EXPECT_EQ(field->typed(), "b");
    EXPECT_FALSE(keyboard().isOpen());
    field->attachKeyboard();
    field->removeFromParent();
    EXPECT_FALSE(keyboard().isOpen());
}

}  // namespace
}  // namespace engine
