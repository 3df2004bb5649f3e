// The overflow check of the text views: which texts fit their boxes, how a
// line that does not fit ends, where wrapped lines break, and how clipped
// texts are reported and counted.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/core/Group.h"
#include "kit/forms/Form.h"
#include "kit/graphics/FontEngine.h"
#include "kit/graphics/TextLayout.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/TextFit.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;

namespace ViewsTest {

// A screen's control that owns a text, so that reports name it.
class Caption : public Core::Group {
    KIT_CLASS(ViewsTest, Caption, Core::Group)
};

}  // namespace ViewsTest

namespace {

constexpr Resources::FontStyle Body {18, false};

// A face without the ellipsis glyph: Font Awesome, an icon face that scripts/setup
// installs for this test.
constexpr const char* FaceWithoutEllipsis = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

// The program's face again, as GraphicsTest::UiFont registered it.
void RegisterUiFace()
{
    Graphics::FontEngine::Instance().Done();
    ASSERT_GE(GenRegisterFont((std::filesystem::current_path() / "fonts/tt7268m_803.ttf").c_str()), 0);
}

struct TextFitViews : ::testing::Test {
    void SetUp() override
    {
        Font = &GraphicsTest::UiFont(Body.Size, Body.Bold);
        Reported.clear();
        Views::SetClippedTextReporter([this](const std::string& line) { Reported.push_back(line); });
    }
    void TearDown() override { Views::SetClippedTextReporter({}); }

    template <class T>
    T* Make(const std::string& text, Kit::Rect bounds, Core::Group* owner = nullptr)
    {
        T* view = Kit::New<T>();
        view->OnSetFont(Body);
        view->OnSetColor(0xFFFFFFFF);
        view->OnSetString(Kit::String::FromUtf8(text));
        view->OnSetBounds(bounds);
        (owner ? owner : static_cast<Core::Group*>(Screen.Root.Get()))->Add(view);
        return view;
    }
    int Width(const std::string& text) { return Font->TextWidth(Kit::String::FromUtf8(text).View()); }

    const Graphics::Font* Font = nullptr;
    std::vector<std::string> Reported;
    TestScreen Screen;
};

TEST_F(TextFitViews, ASingleLineFitsOrEndsInTheFacesEllipsis)
{
    struct Case {
        const char* Name;
        const char* Text;
        int BoxWidth;       // 0: as wide as the text
        bool OwnFace;       // false: a face without the ellipsis glyph
        const char* Shown;  // what is drawn: the text's beginning and the mark
    };
    const Case cases[] = {
        {"fits", "Sleep Timer", 0, true, "Sleep Timer"},
        {"too wide", "Mountain (US, Canada)", 0, true, "Mountain (US,\u2026"},
        {"no ellipsis glyph", "Mountain (US, Canada)", 0, false, "Mountain (US..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.OwnFace) {
            Graphics::FontEngine::Instance().Done();
            ASSERT_GE(GenRegisterFont(FaceWithoutEllipsis), 0);
            ASSERT_FALSE(Font->HasGlyph(Graphics::EllipsisCharacter));
        }
        // Boxes are sized from the shown text, so the table holds in any face.
        const std::string shown = c.Shown;
        const int box = Width(shown);
        Views::Text* text = Make<Views::Text>(c.Text, {10, 10, 10 + box, 40});
        const Kit::String string = text->OnGetString();
        const Graphics::LineLayout layout = Graphics::LayoutLine(*Font, string.View(), {10, 10, 10 + box, 40},
                                                                 Graphics::AlignH::Left, Graphics::AlignV::Top, true);
        const std::u16string drawn =
            std::u16string(string.View().substr(0, layout.Length)) +
            (layout.Ellipsis ? std::u16string(Graphics::EllipsisMark(*Font)) : std::u16string());
        EXPECT_EQ(Kit::String(drawn), Kit::String::FromUtf8(shown));
        EXPECT_LE(layout.Width, box);  // never beyond the box, never cut inside a glyph
        EXPECT_EQ(text->GetTextArea().Width(), layout.Width);
        const Views::TextFit fit = text->GetFit();
        EXPECT_EQ(fit.Clipped(), layout.Ellipsis);
        EXPECT_EQ(fit.Needs, Width(c.Text));
        EXPECT_EQ(fit.Has, box);
        Screen.Root->Remove(text);
        if (!c.OwnFace)
            RegisterUiFace();
    }
}

TEST_F(TextFitViews, WrappedTextBreaksBetweenWordsAndALoneLongWordOnlyWhereItMust)
{
    struct Case {
        const char* Name;
        const char* Text;
        const char* WidestLine;  // the view is as wide as this
        int Rows;                // and as high as this many lines
        // The lines, the pieces of a word broken between lines joined again.
        std::vector<std::string> Lines;
        bool Clipped;
    };
    const Case cases[] = {
        {"between words", "Sleep Timer Off", "Sleep Timer", 2, {"Sleep Timer", "Off"}, false},
        {"words that fit keep together", "Contrast Level", "Contrast", 2, {"Contrast", "Level"}, false},
        {"a long word breaks only alone", "On Backlight", "Backli", 4, {"On", "Backlight"}, true},
        {"lines past the height", "Sleep Timer Off", "Sleep Timer", 1, {"Sleep Timer", "Off"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Views::MultilineText* text = Make<Views::MultilineText>(c.Text, {0, 0, Width(c.WidestLine), 10});
        text->OnSetBounds({0, 0, Width(c.WidestLine), text->GetBlockHeight(c.Rows)});
        std::vector<std::string> lines;
        bool joining = false;
        for (const Graphics::TextLine& line : text->GetLines()) {
            const std::string part = Kit::String(text->OnGetString().View().substr(line.Start, line.Length)).ToUtf8();
            EXPECT_LE(Width(part), Width(c.WidestLine));
            if (joining)
                lines.back() += part;
            else
                lines.push_back(part);
            joining = line.BreaksWord;
        }
        EXPECT_EQ(lines, c.Lines);
        EXPECT_EQ(text->GetFit().Clipped(), c.Clipped);
        Screen.Root->Remove(text);
    }
    // A broken word is reported with the width the whole word needs.
    Views::MultilineText* text = Make<Views::MultilineText>("On Backlight", {0, 0, Width("Backli"), 200});
    EXPECT_EQ(text->GetFit().Needs, Width("Backlight"));
    EXPECT_EQ(text->GetFit().Has, Width("Backli"));
}

TEST_F(TextFitViews, AClippedTextIsReportedOnceWhenFirstDrawnNamingItsScreensClass)
{
    auto* caption = Kit::New<Caption>();
    caption->OnSetBounds({100, 100, 400, 200});
    Screen.Root->Add(caption);
    Views::Text* text = Make<Views::Text>("Current Time", {0, 0, 40, 30}, caption);
    Make<Views::Text>("Date", {0, 40, 200, 70}, caption);
    EXPECT_TRUE(Reported.empty());  // nothing until drawn
    Screen.Redraw();
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0], "text clipped: ViewsTest::Caption \"Current Time\" width: needs " +
                               std::to_string(Width("Current Time")) + " px, has 40 px");
    text->OnSetString("Current Date");
    Screen.Redraw();
    EXPECT_EQ(Reported.size(), 1u);
}

TEST_F(TextFitViews, ALineNeedsTheFacesHeightAndNoViewDrawnOverItsGlyphs)
{
    // A row of a screen holds "Samples" at (10, 0), left-aligned and
    // vertically centred, and at most one rectangle; sizes follow the face.
    const int height = Font->Height();
    const int width = Width("Samples");
    struct Case {
        const char* Name;
        int Top, Bottom;       // the text's box in the row
        int RowHeight;         // the row clips it
        Kit::Rect Block;       // an opaque rectangle (none when empty)
        bool BlockFirst;       // drawn before the text instead of after
        Views::ClipKind Kind;  // what the check finds
        int Needs, Has;        // for width and height
    };
    const Case cases[] = {
        {"fits", 0, height, height, {}, false, Views::ClipKind::None, 0, 0},
        {"a box too short for the face", 0, height - 2, height, {}, false, Views::ClipKind::Height, height, height - 2},
        {"descenders below the row", 3, 3 + height, height, {}, false, Views::ClipKind::Height, height, height - 3},
        {"a sibling drawn over it", 0, height, height, {8, 0, 14, height}, false, Views::ClipKind::Covered, 0, 0},
        {"a sibling beside it",
         0,
         height,
         height,
         {10 + width + 2, 0, 300, height},
         false,
         Views::ClipKind::None,
         0,
         0},
        {"a sibling under it", 0, height, height, {8, 0, 14, height}, true, Views::ClipKind::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* row = Kit::New<Caption>();
        row->OnSetBounds({100, 100, 500, 100 + c.RowHeight});
        Screen.Root->Add(row);
        Views::Rectangle* block = nullptr;
        auto addBlock = [&] {
            block = Kit::New<Views::Rectangle>();
            block->OnSetColor(0xFF203040);
            block->OnSetBounds(c.Block);
            row->Add(block);
        };
        if (!c.Block.IsEmpty() && c.BlockFirst)
            addBlock();
        Views::Text* text = Make<Views::Text>("Samples", {10, c.Top, 300, c.Bottom}, row);
        text->OnSetAlignV(Views::AlignMiddle);
        if (!c.Block.IsEmpty() && !c.BlockFirst)
            addBlock();
        const Views::TextCheck check = Views::CheckText(text);
        EXPECT_EQ(check.Kind, c.Kind);
        if (c.Kind == Views::ClipKind::Height) {
            EXPECT_EQ(check.Needs, c.Needs);
            EXPECT_EQ(check.Has, c.Has);
        }
        if (c.Kind == Views::ClipKind::Covered) {
            EXPECT_EQ(check.Cover, block);
            EXPECT_EQ(Views::DescribeClippedText(text, check),
                      "text clipped: ViewsTest::Caption \"Samples\" covered by ViewsTest::Caption (Views::Rectangle)");
        }
        EXPECT_EQ(Views::CountClippedTexts(Screen.Root.Get()), c.Kind == Views::ClipKind::None ? 0 : 1);
        Screen.Root->Remove(row);
    }
}

TEST_F(TextFitViews, WrappedLinesStayInTheirFormAndOnTheScreenAndPanesHideWhatTheyLieOver)
{
    // A dialog (a form) at `Form` holds a two-line label at (0, LabelTop) and
    // a row "Samples" at (10, 0); a form may lie over the row.
    const int height = Font->Height();
    struct Case {
        const char* Name;
        Kit::Rect Form;        // on the screen
        int LabelTop;          // the label's top in the dialog
        Graphics::Color Pane;  // a form's body over the row (0: none)
        bool Overlay;          // the form over the row is a pane or notice
        Views::ClipKind Label, Row;
    };
    Views::MultilineText* probe = Make<Views::MultilineText>("Sleep Timer Off", {0, 0, Width("Sleep Timer"), 10});
    const int pitch = probe->GetLinePitch();
    Screen.Root->Remove(probe);
    const int onScreen = 540 - 300 - height;  // the first line ends on the screen's edge
    const Case cases[] = {
        {"both lines on the screen",
         {100, 300, 400, 540},
         onScreen - pitch,
         0,
         false,
         Views::ClipKind::None,
         Views::ClipKind::None},
        {"a second line below the screen's edge",
         {100, 300, 400, 700},
         onScreen,
         0,
         false,
         Views::ClipKind::Height,
         Views::ClipKind::None},
        {"a second line cut by its form",
         {100, 300, 400, 300 + 20 + pitch + height / 2},
         20,
         0,
         false,
         Views::ClipKind::Height,
         Views::ClipKind::None},
        {"a solid pane over a list hides it",
         {100, 100, 400, 300},
         100,
         0xFFFF0000,
         true,
         Views::ClipKind::None,
         Views::ClipKind::None},
        {"a translucent pane lets the list be read",
         {100, 100, 400, 300},
         100,
         0x80FF0000,
         true,
         Views::ClipKind::None,
         Views::ClipKind::SeenThrough},
        {"a form that is no pane covers it",
         {100, 100, 400, 300},
         100,
         0xFFFF0000,
         false,
         Views::ClipKind::None,
         Views::ClipKind::Covered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* dialog = Kit::New<Forms::Form>();
        dialog->OnSetBounds(c.Form);
        Screen.Root->Add(dialog);
        auto* label = Make<Views::MultilineText>("Sleep Timer Off", {0, c.LabelTop, Width("Sleep Timer"), 10}, dialog);
        label->OnSetBounds({0, c.LabelTop, Width("Sleep Timer"), c.LabelTop + label->GetBlockHeight(2)});
        ASSERT_EQ(label->GetLines().size(), 2u);
        Views::Text* row = Make<Views::Text>("Samples", {10, 0, 300, height}, dialog);
        if (c.Pane) {
            auto* pane = Kit::New<Forms::Form>();
            pane->OnSetBounds({0, 0, 200, 40});
            pane->OnSetOverlay(c.Overlay);
            auto* body = Kit::New<Views::Rectangle>();
            body->OnSetBounds({0, 0, 200, 40});
            body->OnSetColor(c.Pane);
            pane->Add(body);
            dialog->Add(pane);
            // A pane or notice has the focus while it shows.
            dialog->OnSetFocus(pane);
            EXPECT_EQ(Views::CheckText(row).Cover, c.Row == Views::ClipKind::None ? nullptr : pane);
        }
        EXPECT_EQ(Views::CheckText(label).Kind, c.Label);
        EXPECT_EQ(Views::CheckText(row).Kind, c.Row);
        Screen.Root->Remove(dialog);
    }
}

TEST_F(TextFitViews, OnlyClippedTextsOnScreenAreCounted)
{
    auto* panel = Kit::New<Caption>();
    panel->OnSetBounds({900, 0, 1100, 100});  // partly off the screen
    Screen.Root->Add(panel);
    Make<Views::Text>("Today's Date", {0, 0, 30, 30}, panel);              // counted
    Make<Views::Text>("Current Time", {100, 0, 130, 30}, panel);           // off the screen
    Make<Views::Text>("Time Zone", {0, 40, 30, 70})->OnSetVisible(false);  // hidden
    Make<Views::Text>("Daylight Saving", {0, 80, 20, 110})->OnSetOpacity(0);
    Make<Views::Text>("OK", {0, 120, 100, 150});  // fits
    std::vector<std::string> named;
    EXPECT_EQ(Views::CountClippedTexts(Screen.Root.Get(),
                                       [&named](Views::Text* text, const Views::TextCheck&) {
                                           named.push_back(text->OnGetString().ToUtf8());
                                       }),
              1);
    EXPECT_EQ(named, std::vector<std::string> {"Today's Date"});
    panel->OnSetVisible(false);
    EXPECT_EQ(Views::CountClippedTexts(Screen.Root.Get()), 0);
}

}  // namespace
