/*
 * Checks how text is measured, aligned, shortened, wrapped and drawn. Expected widths come from
 * the font itself instead of fixed numbers, so the measuring tests do not depend on one exact set
 * of glyph sizes. The drawing tests paint through a Painter and then compare pixels, either with a
 * blend worked out in the test or with another drawing of the same scene. Each Painter lives in an
 * inner scope, so it is gone before the pixels are read. FontEngine is one shared instance, so the
 * test that shrinks its glyph cache has to put the capacity back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "kit/graphics/Blend.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/FontEngine.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/TextLayout.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

using namespace Graphics;
using GraphicsTest::InkBounds;
using GraphicsTest::UiFont;

namespace {

TEST(TextTest, MetricsAndMeasuresAreConsistent)
{
    const Font& font = UiFont();
    EXPECT_GT(font.Ascent(), font.Descent());
    EXPECT_GT(font.Descent(), 0);
    const std::u16string_view text = u"Réglages 123";
    // "Réglages" is 8 units long. The sum holds only if no spacing adjustment depends on the pair
    // of characters at the split.
    EXPECT_EQ(font.TextWidth(text), font.PrefixWidth(text, 8) + font.TextWidth(text.substr(8)));
    // The limit is inclusive: a width equal to that of the first five characters lets all five
    // fit, and one pixel less leaves four.
    EXPECT_EQ(font.FitUnits(text, font.PrefixWidth(text, 5)), 5u);
    EXPECT_EQ(font.FitUnits(text, font.PrefixWidth(text, 5) - 1), 4u);
    EXPECT_EQ(font.TextWidth(u"a\nb"), font.TextWidth(u"ab")) << "control characters have no width";
    // A character outside the 16-bit range is one character, never two halves.
    const std::u16string_view pair = u"x\U0001F600";
    // The text is three units long, one for x and two for the pair. One pixel too few must drop
    // both units of the pair, giving 1 and not 2.
    EXPECT_EQ(font.FitUnits(pair, font.TextWidth(pair) - 1), 1u);
    EXPECT_GT(UiFont(22, true).TextWidth(u"Settings"), font.TextWidth(u"Settings")) << "bold is not wider";
    EXPECT_GT(UiFont(30).TextWidth(u"Settings"), font.TextWidth(u"Settings"));
}

TEST(TextTest, LinesAlignInsideTheirBox)
{
    const Font& font = UiFont();
    const std::u16string_view text = u"Volume";
    const int width = font.TextWidth(text);
    // Left, top, right and bottom edges, so the box is 200 wide and 50 high; these are the numbers
    // used in the centred row.
    const Kit::Rect box {10, 20, 210, 70};
    struct Case {
        AlignH H;
        AlignV V;
        int X;
        int Y;
    };
    // The baseline lies one ascent below the top of the line, or one descent above the bottom of
    // the box. Centring halves the free space in whole pixels: a width of 61 would leave 139, half
    // of which is 69, so X would be 79. A single justified line starts at the left edge and is not
    // moved.
    const Case cases[] = {
        {AlignH::Left, AlignV::Top, 10, 20 + font.Ascent()},
        {AlignH::Center, AlignV::Center, 10 + (200 - width) / 2, 20 + (50 - font.Height()) / 2 + font.Ascent()},
        {AlignH::Right, AlignV::Bottom, 210 - width, 70 - font.Descent()},
        {AlignH::Justify, AlignV::Top, 10, 20 + font.Ascent()},
    };
    for (const Case& c : cases) {
        const LineLayout layout = LayoutLine(font, text, box, c.H, c.V, true);
        EXPECT_EQ(layout.Baseline, (Kit::Point {c.X, c.Y})) << static_cast<int>(c.H) << "/" << static_cast<int>(c.V);
        EXPECT_EQ(layout.Length, text.size());
        EXPECT_FALSE(layout.Ellipsis);
    }
}

TEST(TextTest, EllipsisCutsTextThatDoesNotFit)
{
    const Font& font = UiFont();
    const int mark = font.TextWidth(std::u16string_view(&EllipsisCharacter, 1));
    auto width = [&](std::u16string_view text) { return font.TextWidth(text); };
    // Marks a row whose cut position depends on the font; the loop then checks just that something
    // was removed.
    constexpr std::size_t kAny = ~std::size_t {0};
    struct Case {
        const char* Name;
        std::u16string_view Text;
        int BoxWidth;
        bool Ellipsis;
        std::size_t Length;
        bool Cut;
    };
    // In the row that drops a space, the box is one pixel too narrow for "Hello w" and the mark,
    // so "Hello " would fit with 6 units, and losing its final space leaves 5. With a box narrower
    // than the mark itself, the mark is still given, with no text before it.
    const Case cases[] = {
        {"exact fit", u"Hello world", width(u"Hello world"), true, 11, false},
        {"one pixel short", u"Hello world", width(u"Hello world") - 1, true, kAny, true},
        {"keeps the longest beginning that fits", u"Hello world, hello again", width(u"Hello wor") + mark, true, 9,
         true},
        {"cut after a space drops it", u"Hello world", width(u"Hello w") - 1 + mark, true, 5, true},
        {"only the ellipsis fits", u"Hello", mark, true, 0, true},
        {"not even the ellipsis fits", u"Hello", mark - 1, true, 0, true},
        {"without ellipsis the text overflows", u"Hello world", 10, false, 11, false},
        {"empty text", u"", 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Right alignment makes the start of the line reveal its measured width, which the last
        // check of the loop uses.
        const LineLayout layout =
            LayoutLine(font, c.Text, {0, 0, c.BoxWidth, 30}, AlignH::Right, AlignV::Top, c.Ellipsis);
        if (c.Length != kAny) {
            EXPECT_EQ(layout.Length, c.Length);
        } else {
            EXPECT_LT(layout.Length, c.Text.size());
        }
        EXPECT_EQ(layout.Ellipsis, c.Cut);
        if (c.Cut) {
            // The reported width includes the ellipsis, so code that places the line need not add
            // it.
            EXPECT_EQ(layout.Width, width(c.Text.substr(0, layout.Length)) + mark);
        }
        // Leaves out the row whose box is one pixel narrower than the ellipsis, where the line
        // cannot lie within the box.
        if (c.Cut && layout.Width <= c.BoxWidth) {
            EXPECT_EQ(layout.Baseline.X, c.BoxWidth - layout.Width) << "a cut line fills its box";
        }
    }
}

TEST(TextTest, DrawnTextStaysInItsBoxAndKeepsItsColour)
{
    const Font& font = UiFont();
    Canvas canvas(200, 60);
    const Kit::Rect box {20, 10, 120, 40};
    {
        Painter painter(canvas);
        // The last argument allows the ellipsis, so a title wider than the 100-pixel box is
        // shortened instead of running past it.
        DrawTextLine(painter, font, u"A rather long programme title", box, 0xFF23A0F0, AlignH::Left, AlignV::Center,
                     true);
    }
    const Kit::Rect ink = InkBounds(canvas);
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(box.Contains(ink)) << ink.Left << "," << ink.Top << "-" << ink.Right << "," << ink.Bottom;
    // On a transparent canvas the glyph edges fade in alpha, never in colour.
    const Resources::PixelBuffer pixels = canvas.Pixels();
    int partial = 0;
    // Pixels equal to zero were not touched by a glyph and have no colour to compare, so they are
    // passed over.
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
            if (const std::uint32_t pixel = pixels.At(x, y)) {
                // The text colour goes through ToArgb because a Color word and a pixel order their
                // channels differently. The pixel's colour bytes are not scaled by its alpha: a
                // half-covered pixel has the full colour and a lower alpha.
                ASSERT_EQ(pixel & 0xFFFFFF, ToArgb(0xFF23A0F0) & 0xFFFFFF);
                partial += (pixel >> 24) < 255;
            }
    EXPECT_GT(partial, 0) << "the text is not anti-aliased";
}

// Text gives, pixel for pixel, what blending each glyph's coverage one pixel at
// a time gives: over one translucent panel (where later frames copy the
// text's kept image), over one with another pixel inside the text, over
// columns that all differ and over an opaque picture, at every alignment of
// the pen and with the clip cutting into the last glyph, so that no pixel
// beside or past a glyph changes. Each background is drawn twice, by two
// painters, as frames follow each other.
TEST(TextTest, GlyphsBlendAsSinglePixelsOverAnyBackground)
{
    const Font& font = UiFont(20);
    constexpr int kWidth = 90;
    constexpr int kHeight = 28;
    const std::u16string text = u"Wig|lyph";
    struct Background {
        const char* Name;
        std::function<std::uint32_t(int, int)> Pixel;  // ARGB
    };
    // The odd pixel of the second background differs by 1 in its lowest byte, so a panel that is
    // almost uniform must not be treated as uniform. In the third, alpha runs from 0x60 in column
    // 0 to 0xBA in column 89, so it stays translucent throughout.
    const Background backgrounds[] = {
        {"one translucent panel", [](int, int) { return 0xC0382418u; }},
        {"a panel with one other pixel", [](int x, int y) { return x == 30 && y == 14 ? 0xC0382419u : 0xC0382418u; }},
        {"translucent columns", [](int x, int) { return 0x60000000u + static_cast<std::uint32_t>(x) * 0x01030507u; }},
        {"opaque picture",
         [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x * 0x0305 + y * 0x070000); }},
    };
    for (const Background& background : backgrounds) {
        for (int penX = 0; penX < 4; ++penX) {
            // The full width leaves the text whole; the three neighbouring edges move the cut
            // through the last glyph one column at a time.
            for (const int clipRight : {kWidth, 57, 58, 59}) {
                // One opaque colour and one with alpha 0x80, so that coverage is also tried
                // together with a translucent colour.
                for (const Color color : {Color {0xFFC8C8C8}, Color {0x80F9BC28}}) {
                    SCOPED_TRACE(testing::Message() << background.Name << ", pen " << penX << ", clip " << clipRight
                                                    << ", colour " << std::hex << color);
                    Canvas canvas(kWidth, kHeight);
                    std::vector<std::uint32_t> expected(kWidth * kHeight);
                    const Resources::PixelBuffer pixels = canvas.Pixels();
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x)
                            pixels.At(x, y) = expected[y * kWidth + x] = background.Pixel(x, y);
                    const Kit::Point baseline {penX, 20};
                    int pen = baseline.X;
                    for (const char16_t c : text) {
                        const Glyph& glyph = font.GetGlyph(c);
                        for (int y = 0; y < glyph.Height; ++y)
                            for (int x = 0; x < glyph.Width; ++x) {
                                // Left is the distance from the pen to the glyph's first column
                                // and Top the height of its first row above the baseline. With the
                                // baseline at 20, a Top of 14 puts the first row at y = 6.
                                const int px = pen + glyph.Left + x;
                                const int py = baseline.Y - glyph.Top + y;
                                // Applies the same right edge as the painter's clip below, and
                                // keeps the writes inside the expected buffer.
                                if (px < 0 || px >= clipRight || py < 0 || py >= kHeight)
                                    continue;
                                // Rows of coverage are Stride bytes apart, which need not equal
                                // Width.
                                const std::uint8_t coverage = glyph.Coverage[y * glyph.Stride + x];
                                // The colour is passed without its alpha, which instead scales the
                                // coverage: full coverage of 255 with alpha 0x80 gives a strength
                                // of 128.
                                Blend::Over(expected[py * kWidth + px], ToArgb(color) & 0xFFFFFFu,
                                            MulDiv255(coverage, AlphaOf(color)));
                            }
                        pen += glyph.Advance;
                    }
                    for (int frame = 0; frame < 2; ++frame) {
                        // Restores the background before each frame; otherwise the second frame
                        // would blend over the text of the first and could not match.
                        for (int y = 0; y < kHeight; ++y)
                            for (int x = 0; x < kWidth; ++x)
                                pixels.At(x, y) = background.Pixel(x, y);
                        Painter painter(canvas);
                        painter.ClipTo({0, 0, clipRight, kHeight});
                        painter.DrawText(font, text, baseline, color);
                    }
                    // Counting gives one failure per combination instead of up to 2520, one for
                    // each pixel of the 90 by 28 canvas.
                    int wrong = 0;
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x)
                            wrong += pixels.At(x, y) != expected[y * kWidth + x];
                    EXPECT_EQ(wrong, 0);
                }
            }
        }
    }
}

// Text over a panel's middle that is not stored yet stores it under the
// glyphs first: the picture is the one drawn over a panel stored at once.
TEST(TextTest, TextOverAPanelNotStoredYetGivesTheStoredPicture)
{
    const Font& font = UiFont(20);
    Resources::Bitmap panel(9, 9, 1);
    std::fill_n(panel.Pixels().Pixels, 81, 0xC0382418u);
    panel.Touch();
    constexpr int kWidth = 90;
    constexpr int kHeight = 30;
    // Draws the same scene in both modes; wait chooses ClearUnderLayers over a plain Clear. The
    // painter ends with the lambda, so whatever it held back must be in the vector by the time the
    // two pictures are compared.
    auto draw = [&](std::vector<std::uint32_t>& pixels, bool wait) {
        Painter painter(Resources::PixelBuffer {pixels.data(), kWidth, kHeight, kWidth});
        if (wait)
            painter.ClearUnderLayers();
        else
            painter.Clear(0);
        painter.DrawNinePart({0, 0, kWidth, kHeight}, panel);
        painter.DrawText(font, u"Wig|lyph", {4, 20}, 0xFFC8C8C8);
        // The translucent colour makes the result depend on the panel pixels beneath, so blending
        // over a panel that was not stored would show.
        painter.DrawText(font, u"Value", {50, 24}, 0x80F9BC28);
    };
    // Both buffers start with the same filler. Clear(0) wipes it in one of them, so any filler
    // left in the other shows up as a difference.
    std::vector<std::uint32_t> stored(kWidth * kHeight, 0x12345678u);
    std::vector<std::uint32_t> waited = stored;
    draw(stored, false);
    draw(waited, true);
    EXPECT_EQ(waited, stored);
}

// A page of more text than the images kept of a font hold gives the same
// picture frame after frame: the first frame makes the images and the later
// ones, which find them given up, draw the glyphs.
TEST(TextTest, APageBeyondTheKeptImagesDrawsTheSameEveryFrame)
{
    const Font& font = UiFont(20);
    constexpr int kWidth = 900;
    constexpr int kHeight = 540;
    std::vector<std::u16string> lines;
    // The letter, A to X, makes each line a different text, so no line can reuse the image of
    // another. The last baseline is at 20 + 23 * 22 = 526, still inside the height of 540.
    for (int line = 0; line < 24; ++line)
        lines.push_back(u"Line " + std::u16string(1, static_cast<char16_t>(u'A' + line)) +
                        u" of a long page of text that no budget of kept images holds whole, again and again");
    // Over a panel's middle that waits to be stored, as a page is drawn.
    Resources::Bitmap panel(9, 9, 1);
    std::fill_n(panel.Pixels().Pixels, 81, 0xC0382418u);
    panel.Touch();
    std::vector<std::uint32_t> first;
    for (int frame = 0; frame < 3; ++frame) {
        // Each frame gets a fresh buffer with the same filler, so a match cannot come from pixels
        // left by the frame before.
        std::vector<std::uint32_t> pixels(kWidth * kHeight, 0x12345678u);
        {
            Painter painter(Resources::PixelBuffer {pixels.data(), kWidth, kHeight, kWidth});
            painter.ClearUnderLayers();
            painter.DrawNinePart({0, 0, kWidth, kHeight}, panel);
            for (int line = 0; line < 24; ++line)
                painter.DrawText(font, lines[static_cast<size_t>(line)], {10, 20 + line * 22}, 0xFFC8C8C8);
        }
        if (frame == 0)
            first = pixels;
        else
            EXPECT_EQ(pixels, first) << "frame " << frame;
    }
    // Guards the comparison above: frames showing nothing but the panel would also be equal to
    // each other.
    EXPECT_LT(std::count(first.begin(), first.end(), 0xC0382418u), static_cast<long>(first.size())) << "no text";
}

// Lines of a wrapped text as strings, "|" marking the end of a paragraph.
std::vector<std::u16string> Wrapped(const Font& font, std::u16string_view text, int width)
{
    std::vector<std::u16string> lines;
    // WrapText gives positions into the text, not copies, so the strings are cut out here. "One\n"
    // becomes "One|" followed by an empty string, because the feed ends one paragraph and starts
    // another.
    for (const TextLine& line : WrapText(font, text, width))
        lines.push_back(std::u16string(text.substr(line.Start, line.Length)) + (line.EndsParagraph ? u"|" : u""));
    return lines;
}

TEST(TextTest, WrapBreaksAtSpacesFeedsAndInsideLongWords)
{
    const Font& font = UiFont();
    auto width = [&](std::u16string_view text) { return font.TextWidth(text); };
    struct Case {
        const char* Name;
        std::u16string_view Text;
        int Width;
        std::vector<std::u16string> Lines;
    };
    // A width of 1 still puts one character on each line, so wrapping always moves forward, while
    // a width of 0 means no limit. "Abcdefgh ij" at the width of "Abcd" is first cut inside the
    // long word, and then the space before "ij" disappears at the break.
    const Case cases[] = {
        {"fits", u"Hello world", width(u"Hello world"), {u"Hello world"}},
        {"breaks at the last space that fits", u"Hello world again", width(u"Hello world"), {u"Hello world", u"again"}},
        {"spaces at a break vanish", u"Hello    world", width(u"Hello world"), {u"Hello", u"world"}},
        {"line feeds end paragraphs", u"One\nTwo three", 1000, {u"One|", u"Two three"}},
        {"empty paragraphs stay", u"One\n\nTwo", 1000, {u"One|", u"|", u"Two"}},
        {"a final feed ends with an empty line", u"One\n", 1000, {u"One|", u""}},
        {"empty text has no lines", u"", 100, {}},
        {"long words break between characters", u"Abcdefgh ij", width(u"Abcd"), {u"Abcd", u"efgh", u"ij"}},
        {"at least one character per line", u"WW", 1, {u"W", u"W"}},
        {"no width breaks only at feeds", u"Hello world\nagain", 0, {u"Hello world|", u"again"}},
        {"pairs are not split", u"\U0001F600\U0001F600", 1, {u"\U0001F600", u"\U0001F600"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Wrapped(font, c.Text, c.Width), c.Lines);
    }
}

TEST(TextTest, WrappedBlocksMeasureAndJustify)
{
    const Font& font = UiFont();
    const std::u16string_view text = u"The quick brown fox jumps over the lazy dog.\nEnd";
    // Room for the first line plus less than a word.
    const int width = font.TextWidth(u"The quick brown fox") + 30;
    const Kit::Point size = MeasureWrapped(font, text, width);
    const int lines = static_cast<int>(WrapText(font, text, width).size());
    EXPECT_LE(size.X, width);
    // Leading separates lines and is not counted after the last one. Three lines with a line
    // height of 26 and a leading of 2 would measure 3 * 26 - 2 = 76.
    EXPECT_EQ(size.Y, lines * font.LineHeight() - font.Leading());

    Canvas canvas(width, size.Y);
    {
        Painter painter(canvas);
        DrawTextBlock(painter, font, text, {0, 0, width, size.Y}, 0xFFFFFFFF, AlignH::Justify, AlignV::Top);
    }
    // A justified line reaches the right edge; the paragraph's last line does not.
    auto rightmostInk = [&](int top) {
        // Holds the column just past the rightmost ink, or 0 if the line is blank, so that it can
        // be compared directly with the width.
        int right = 0;
        for (int y = top; y < top + font.LineHeight(); ++y)
            for (int x = 0; x < width; ++x)
                if (GraphicsTest::PixelAt(canvas, x, y))
                    right = std::max(right, x + 1);
        return right;
    };
    // Unstretched, the first line would end about 30 pixels short, far more than the 2 allowed
    // here for a last glyph whose ink stops before its advance.
    EXPECT_GE(rightmostInk(0), width - 2);
    // The last line holds just "End", so spreading it across the block would carry its ink past
    // the middle.
    EXPECT_LT(rightmostInk((lines - 1) * font.LineHeight()), width / 2);
}

TEST(TextTest, FullGlyphCacheEmptiesBetweenOperationsOnly)
{
    const Font& font = UiFont(17);
    // The range from A to z has 58 characters: both sets of 26 letters and the six signs that lie
    // between them.
    std::u16string text;
    for (char16_t c = u'A'; c <= u'z'; ++c)
        text.push_back(c);
    // Measured before the cache is shrunk, to serve as the reference for the rounds below.
    const int width = font.TextWidth(text);
    FontEngine& engine = FontEngine::Instance();
    // The engine is shared with the other tests, so the count need not start at zero and is
    // compared with this earlier value.
    const std::size_t flushes = engine.Flushes();
    engine.Init(8);
    // Each operation needs more glyphs than the cache may keep.
    Canvas canvas(2000, 40);
    for (int round = 0; round < 3; ++round) {
        Painter painter(canvas);
        // DrawText returns the distance the pen moved. It must equal the reference even though the
        // 58 glyphs exceed the capacity of 8, so no glyph may be lost in the middle of an
        // operation.
        EXPECT_EQ(painter.DrawText(font, text, {0, 30}, 0xFFFFFFFF), width);
        EXPECT_EQ(font.TextWidth(text), width);
    }
    EXPECT_GT(engine.Flushes(), flushes);
    // Restores the default because the instance outlives this test; text drawn later would
    // otherwise run with a capacity of 8.
    engine.Init(FontEngine::DefaultCapacity);
}

TEST(TextTest, UnreadableFontIsRefused)
{
    // A path that does not exist and a null path are both answered with -1 instead of a crash.
    EXPECT_EQ(GenRegisterFont("/nonexistent/fonts/tt7268m_803.ttf"), -1);
    EXPECT_EQ(GenRegisterFont(nullptr), -1);
}

}  // namespace
