// Text views: alignment, ellipsis, auto-size anchors, measuring, wrapping.

#include <gtest/gtest.h>

#include "kit/graphics/Font.h"
#include "kit/graphics/TextLayout.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;

namespace {

// The fixture measures with this style and Make gives the same one to its views, so widths taken
// from Font can be compared with what a view reports. Changing one without the other breaks the
// expected coordinates.
constexpr Resources::FontStyle BodyStyle {18, false};

struct TextViews : ::testing::Test {
    void SetUp() override { Font = &GraphicsTest::UiFont(BodyStyle.Size, BodyStyle.Bold); }

    // The view is attached to the root, so Screen.Redraw() draws it and the tree holds it; callers
    // may drop the returned pointer. White is set here because the long-text test paints its
    // reference in the same colour.
    template <class T>
    T* Make(const char* text, Kit::Rect bounds)
    {
        T* view = Kit::New<T>();
        view->OnSetFont(BodyStyle);
        view->OnSetColor(0xFFFFFFFF);
        view->OnSetString(text);
        view->OnSetBounds(bounds);
        Screen.Root->Add(view);
        return view;
    }

    const Graphics::Font* Font = nullptr;
    TestScreen Screen;
};

TEST_F(TextViews, TheLineIsAlignedInItsBoxAndDrawnThere)
{
    const Kit::Rect box {100, 50, 300, 90};
    const int width = Font->TextWidth(u"Sound");
    const int height = Font->Height();
    // Expected corner for a box 200 wide and 40 high. With a width of 60, centring gives 100 + 140
    // / 2 = 170 and right alignment gives 300 - 60 = 240. A justified single line starts at the
    // left edge.
    struct Case {
        int32_t AlignH, AlignV;
        Kit::Point TopLeft;
    };
    const Case cases[] = {
        {Views::AlignLeft, Views::AlignTop, {100, 50}},
        {Views::AlignCenter, Views::AlignMiddle, {100 + (200 - width) / 2, 50 + (40 - height) / 2}},
        {Views::AlignRight, Views::AlignBottom, {300 - width, 90 - height}},
        {Views::AlignJustify, Views::AlignMiddle, {100, 50 + (40 - height) / 2}},
    };
    // One view serves the whole table, so a case also shows that a changed alignment moves text
    // that was already laid out.
    Views::Text* text = Make<Views::Text>("Sound", box);
    for (const Case& c : cases) {
        text->OnSetAlignH(c.AlignH);
        text->OnSetAlignV(c.AlignV);
        const Kit::Rect area = text->GetTextArea();
        EXPECT_EQ(area, (Kit::Rect {c.TopLeft.X, c.TopLeft.Y, c.TopLeft.X + width, c.TopLeft.Y + height}))
            << c.AlignH << "/" << c.AlignV;
        Screen.Redraw();
        // Glyphs need not fill the line's full height or width, so the ink is tested for lying
        // inside the area, not for equalling it. Ink left over from the previous alignment would
        // fail this too.
        const Kit::Rect ink = GraphicsTest::InkBounds(Screen.Canvas);
        EXPECT_TRUE(area.Contains(ink)) << c.AlignH << "/" << c.AlignV;
        // Without this check a canvas on which nothing was drawn might pass the containment test.
        EXPECT_FALSE(ink.IsEmpty());
    }
}

TEST_F(TextViews, ATooLongLineEndsInAnEllipsisInsideTheBox)
{
    const char* title = "A very long programme title that does not fit";
    Views::Text* text = Make<Views::Text>(title, {10, 10, 160, 40});
    const Kit::Rect area = text->GetTextArea();
    EXPECT_LE(area.Right, 160);
    // The same title is laid out independently in the same box. Only the widths are compared, so
    // the alignment passed here has no influence on the result.
    const Graphics::LineLayout layout = Graphics::LayoutLine(*Font, Kit::String(title).View(), {10, 10, 160, 40},
                                                             Graphics::AlignH::Left, Graphics::AlignV::Top, true);
    // Proves that the title really was cut; otherwise the width comparison below would say nothing
    // about the ellipsis.
    EXPECT_TRUE(layout.Ellipsis);
    EXPECT_EQ(area.Width(), layout.Width);
    Screen.Redraw();
    EXPECT_LE(GraphicsTest::InkBounds(Screen.Canvas).Right, area.Right);

    text->OnSetString("Short");
    EXPECT_EQ(text->GetTextArea().Width(), Font->TextWidth(u"Short"));  // nothing to cut
}

TEST_F(TextViews, AutoSizeTakesTheTextsSizeAnchoredByTheAlignment)
{
    const Kit::Rect box {100, 10, 300, 50};
    struct Case {
        int32_t AlignH, AlignV;
        int32_t Left, Top;  // for a text of width w and height h
    };
    const int h = Font->Height();
    for (const char* string : {"Volume", "A much longer caption"}) {
        const int w = Font->TextWidth(Kit::String(string).View());
        // With w = 50 and h = 20 the centred case gives 100 + 75 = 175 and 10 + 10 = 20, so the
        // bounds become {175, 20, 225, 40}.
        const Case cases[] = {
            {Views::AlignLeft, Views::AlignTop, 100, 10},
            {Views::AlignCenter, Views::AlignMiddle, 100 + (200 - w) / 2, 10 + (40 - h) / 2},
            {Views::AlignRight, Views::AlignBottom, 300 - w, 50 - h},
        };
        for (const Case& c : cases) {
            // Auto-size changes the bounds, so a case needs a new view with the full box. It first
            // shrinks around "x"; the later string must still be anchored to the original box, not
            // to the shrunken bounds.
            Views::Text* text = Make<Views::Text>("x", box);
            text->OnSetAlignH(c.AlignH);
            text->OnSetAlignV(c.AlignV);
            text->OnSetAutoSize(true);
            text->OnSetString(string);  // follows the text within the box it was given
            EXPECT_EQ(text->OnGetBounds(), (Kit::Rect {c.Left, c.Top, c.Left + w, c.Top + h})) << string;
        }
    }
    Views::Text* shadowed = Make<Views::Text>("Volume", box);
    // A shadow of 7 reads back as 3, and auto-size adds that reduced value once to the width and
    // once to the height.
    shadowed->OnSetShadow(7);
    EXPECT_EQ(shadowed->OnGetShadow(), 3);
    shadowed->OnSetAutoSize(true);
    EXPECT_EQ(shadowed->OnGetBounds().Size(), (Kit::Point {Font->TextWidth(u"Volume") + 3, h + 3}));
}

TEST_F(TextViews, PrefixWidthsMeasureTheStringsBeginning)
{
    // The string has 10 characters: 7 stops before the blank, and 99 runs past the end and yields
    // the full width.
    Views::Text* text = Make<Views::Text>("Channel 12", {0, 0, 200, 30});
    EXPECT_EQ(text->GetPrefixWidth(0), 0);
    EXPECT_EQ(text->GetPrefixWidth(7), Font->TextWidth(u"Channel"));
    EXPECT_EQ(text->GetPrefixWidth(99), Font->TextWidth(u"Channel 12"));
    text->OnSetFont({});
    EXPECT_EQ(text->GetPrefixWidth(7), 0);  // without a font nothing measures
    EXPECT_EQ(text->GetTextSize(), (Kit::Point {0, 0}));
}

TEST_F(TextViews, MultilineTextWrapsAtTheWidthAndAtLineFeedsAndSizesItsHeight)
{
    Views::MultilineText* text =
        Make<Views::MultilineText>("Upgrading\nSoftware upgrade in progress, please wait", {10, 10, 160, 20});
    const std::vector<Graphics::TextLine>& lines = text->GetLines();
    // The heading takes one line and the second paragraph must break at least once at this width.
    // ASSERT stops the test before lines[0] is read from a list that is too short.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[0].EndsParagraph);
    const Kit::String string = text->OnGetString();
    // Start and Length index into the whole string, not into a paragraph. The limit of 150 is the
    // box width, 160 - 10.
    for (const Graphics::TextLine& line : lines)
        EXPECT_LE(Font->TextWidth(string.View().substr(line.Start, line.Length)), 150);

    text->OnSetRowDistance(4);
    const int count = static_cast<int>(lines.size());
    EXPECT_EQ(text->GetLinePitch(), Font->LineHeight() + 4);
    text->OnSetAutoSize(true);
    // The last line adds neither the row distance nor the leading. With a line height of 22, a
    // leading of 2 and three lines, the height is 3 * 26 - 4 - 2 = 72 and the bottom is 82; the
    // given height of 20 is replaced.
    EXPECT_EQ(text->OnGetBounds(),
              (Kit::Rect {10, 10, 160, 10 + count * (Font->LineHeight() + 4) - 4 - Font->Leading()}));

    // A wider box re-wraps and shrinks the height.
    text->OnSetBounds({10, 10, 700, 20});
    // At 690 pixels both paragraphs fit on one line, leaving just the break at the line feed.
    EXPECT_EQ(text->GetLines().size(), 2u);
    EXPECT_EQ(text->OnGetBounds().Height(), text->GetBlockHeight(2));
    Screen.Redraw();
    EXPECT_TRUE(text->OnGetBounds().Contains(GraphicsTest::InkBounds(Screen.Canvas)));
}

TEST_F(TextViews, ALongScrolledTextDrawsExactlyTheLinesThatMeetTheScreen)
{
    std::string lines;
    for (int i = 0; i < 300; ++i)
        lines += "Line " + std::to_string(i) + " of a long text\n";
    // The negative top scrolls the start of the text far above the screen, while the bottom edge
    // meets the screen's.
    const Kit::Rect box {0, -4003, 300, 540};
    Make<Views::MultilineText>(lines.c_str(), box);
    Screen.Redraw();
    Graphics::Canvas expected(Core::Root::ScreenWidth, Core::Root::ScreenHeight);
    {
        // The reference is painted as one block, without a view. The inner scope ends the painter
        // before the pixels are read.
        Graphics::Painter painter(expected);
        Graphics::DrawTextBlock(painter, *Font, Kit::String(lines.c_str()).View(), box, 0xFFFFFFFF,
                                Graphics::AlignH::Left, Graphics::AlignV::Top);
    }
    // Mismatches are counted and checked once, since an expectation per pixel could report up to
    // 300 * 540 = 162000 failures.
    int wrong = 0;
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 300; ++x)
            wrong += Screen.Pixel(x, y) != expected.Pixels().At(x, y);
    EXPECT_EQ(wrong, 0);
    // Two blank canvases would also match, so some ink is required.
    EXPECT_FALSE(GraphicsTest::InkBounds(Screen.Canvas).IsEmpty());
}

}  // namespace
