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
    EXPECT_EQ(Reported[0], "text clipped: ViewsTest::Caption \"Current Time\" cut, width: needs " +
                               std::to_string(Width("Current Time")) + " px, has 40 px");
    text->OnSetString("Current Date");
    Screen.Redraw();
    EXPECT_EQ(Reported.size(), 1u);
}

// One rule for a line longer than its box: a text from outside the set (a
// name from a stick) ends in the ellipsis as meant; a text of the set's own
// is cut. A character the face has no glyph for is drawn as its box, which
// shows nothing of it: the text is unfonted; the replacement character is
// drawn as a question mark and a combining mark the face lacks as nothing.
TEST_F(TextFitViews, AnOutsideNameIsElidedAsMeantAndAMissingGlyphIsUnfonted)
{
    struct Case {
        const char* Name;
        const char* Text;
        bool Outside;
        int BoxWidth;  // 0: as wide as the text
        Views::ClipKind Kind;
    };
    const std::string longName(120, 'L');
    // clang-format off
    const Case cases[] = {
        {"an own text that fits", "Sleep Timer", false, 0, Views::ClipKind::None},
        {"an own text too wide", "Mountain (US, Canada)", false, 60, Views::ClipKind::Width},
        {"an outside name too wide", longName.c_str(), true, 60, Views::ClipKind::None},
        {"an outside name that fits", "holiday.jpg", true, 0, Views::ClipKind::None},
        {"the replacement character", "bad\xEF\xBF\xBD" "name.jpg", true, 0, Views::ClipKind::None},
        {"combining marks the face lacks", "e\xCC\x81" "e\xCC\x81" "e\xCC\x81.jpg", true, 0, Views::ClipKind::None},
        {"a character the face lacks", "smile \xF0\x9F\x98\x80", true, 0, Views::ClipKind::Unfonted},
    };
    // clang-format on
    ASSERT_FALSE(Font->DrawsMissingBox(0xFFFD));
    ASSERT_GT(Font->GetGlyph(0xFFFD).Width, 0) << "the replacement character draws ink";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int box = c.BoxWidth > 0 ? c.BoxWidth : Width(c.Text) + 2;
        Views::Text* text = Make<Views::Text>(c.Text, {10, 10, 10 + box, 10 + Font->Height()});
        text->OnSetOutsideText(c.Outside);
        EXPECT_EQ(Views::CheckText(text).Kind, c.Kind);
        Screen.Root->Remove(text);
    }
}

TEST_F(TextFitViews, WhatIsDrawnOfItsGlyphsDecidesWhetherATextShowsWhole)
{
    // A dialog (a form) at (100, 100) holds a row at (0, 0) with "Samples"
    // at (10, Top), vertically centred, and at most one view drawn over it;
    // sizes follow the face.
    const int height = Font->Height();
    const int width = Width("Samples");
    enum class Over {
        None,
        Sibling,       // a view of the row drawn after the text
        SiblingFirst,  // the same drawn before it
        Pane,          // a pane the dialog lays over its views
        Circle,        // a view of the screen outside any form, as the waiting circle is
        Dialog,        // another form over the dialog
    };
    struct Case {
        const char* Name;
        int FontSize;  // 0: no font
        int Top, Bottom;
        int RowHeight;
        Over Above;
        Kit::Rect Area;  // of the view over it, in the row
        Graphics::Color Color;
        Views::ClipKind Kind;
        int Needs, Has;  // when cut
    };
    const Kit::Rect left {0, 0, 10 + width / 2, height};
    const Kit::Rect all {0, 0, 400, height};
    // One case a line: the table reads by its columns.
    // clang-format off
    const Case cases[] = {
        {"fits", Body.Size, 0, height, height, Over::None, {}, 0, Views::ClipKind::None, 0, 0},
        {"a text without a font", 0, 0, height, height, Over::None, {}, 0, Views::ClipKind::Unfonted, 0, 0},
        {"a box too short for its glyphs", Body.Size, 0, height - 6, height, Over::None, {}, 0, Views::ClipKind::Height, height, height - 6},
        {"descenders below the row", Body.Size, 3, 3 + height, height, Over::None, {}, 0, Views::ClipKind::Height, height, height - 3},
        {"a view of its row over a glyph", Body.Size, 0, height, height, Over::Sibling, {8, 0, 14, height}, 0xFF203040, Views::ClipKind::Covered, 0, 0},
        {"a view of its row under it", Body.Size, 0, height, height, Over::SiblingFirst, {8, 0, 14, height}, 0xFF203040, Views::ClipKind::None, 0, 0},
        {"a view of its row beside it", Body.Size, 0, height, height, Over::Sibling, {10 + width + 2, 0, 300, height}, 0xFF203040, Views::ClipKind::None, 0, 0},
        {"a faint view over it", Body.Size, 0, height, height, Over::Sibling, all, 0x40203040, Views::ClipKind::None, 0, 0},
        {"wholly under a view of its own form", Body.Size, 0, height, height, Over::Sibling, all, 0xFF203040, Views::ClipKind::Covered, 0, 0},
        {"half under a pane", Body.Size, 0, height, height, Over::Pane, left, 0xE0203040, Views::ClipKind::Covered, 0, 0},
        {"wholly under a pane", Body.Size, 0, height, height, Over::Pane, all, 0xE0203040, Views::ClipKind::Hidden, 0, 0},
        {"read through a translucent pane", Body.Size, 0, height, height, Over::Pane, all, 0x90203040, Views::ClipKind::SeenThrough, 0, 0},
        {"under the waiting circle", Body.Size, 0, height, height, Over::Circle, {30, -8, 66, 28}, 0xFF2080F0, Views::ClipKind::Covered, 0, 0},
        {"half under another form", Body.Size, 0, height, height, Over::Dialog, left, 0xFF203040, Views::ClipKind::Covered, 0, 0},
        {"wholly under another form", Body.Size, 0, height, height, Over::Dialog, all, 0xFF203040, Views::ClipKind::Hidden, 0, 0},
        {"wholly under a translucent form that is no pane", Body.Size, 0, height, height, Over::Dialog, all, 0x90203040, Views::ClipKind::Hidden, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* dialog = Kit::New<Forms::Form>();
        dialog->OnSetBounds({100, 100, 500, 300});
        Screen.Root->Add(dialog);
        auto* row = Kit::New<Caption>();
        row->OnSetBounds({0, 0, 400, c.RowHeight});
        dialog->Add(row);
        auto block = [&c](Kit::Rect area) {
            auto* rectangle = Kit::New<Views::Rectangle>();
            rectangle->OnSetColor(c.Color);
            rectangle->OnSetBounds(area);
            return rectangle;
        };
        // The view the check names: the one drawn after the text that hides
        // it, inside the groups drawn after the text or one of its owners.
        Core::View* cover = nullptr;
        if (c.Above == Over::SiblingFirst)
            row->Add(block(c.Area));
        Views::Text* text = Make<Views::Text>("Samples", {10, c.Top, 300, c.Bottom}, row);
        text->OnSetFont({c.FontSize, false});
        text->OnSetAlignV(Views::AlignMiddle);
        if (c.Above == Over::Sibling)
            row->Add(cover = block(c.Area));
        if (c.Above == Over::Pane || c.Above == Over::Circle || c.Above == Over::Dialog) {
            Core::Group* layer = c.Above == Over::Circle ? Kit::New<Core::Group>() : Kit::New<Forms::Form>();
            const bool inDialog = c.Above == Over::Pane;
            layer->OnSetBounds(inDialog ? c.Area : c.Area.Offset(100, 100));
            // The check looks into the layer for the view that hides the text.
            layer->Add(cover = block({0, 0, c.Area.Width(), c.Area.Height()}));
            if (inDialog) {
                static_cast<Forms::Form*>(layer)->OnSetOverlay(true);
                dialog->Add(layer);
            } else {
                Screen.Root->Add(layer);
            }
        }
        const Views::TextCheck check = Views::CheckText(text);
        EXPECT_EQ(check.Kind, c.Kind);
        if (check.Cut()) {
            EXPECT_EQ(check.Needs, c.Needs);
            EXPECT_EQ(check.Has, c.Has);
        }
        if (c.Kind == Views::ClipKind::Covered || c.Kind == Views::ClipKind::SeenThrough ||
            c.Kind == Views::ClipKind::Hidden) {
            EXPECT_EQ(check.Cover, cover);
        }
        // A hidden text is not clipped: it is under what ought to be on top.
        const bool clipped = c.Kind != Views::ClipKind::None && c.Kind != Views::ClipKind::Hidden;
        EXPECT_EQ(Views::CountClippedTexts(Screen.Root.Get()), clipped ? 1 : 0);
        while (Screen.Root->ChildCount() > 0)
            Screen.Root->Remove(Screen.Root->ChildAt(0));
    }
}

// A text of the same row drawn over some of the text's characters that
// repeats them (the highlight of the character at an edit field's cursor)
// shows them; one that draws something else over them covers them.
TEST_F(TextFitViews, ATextOverItsOwnCharactersShowsThemAndAnotherCoversThem)
{
    const struct {
        const char* Over;
        Views::ClipKind Kind;
    } cases[] = {{"ple", Views::ClipKind::None}, {"XYZ", Views::ClipKind::Covered}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Over);
        auto* row = Kit::New<Caption>();
        row->OnSetBounds({100, 100, 500, 100 + Font->Height()});
        Screen.Root->Add(row);
        Views::Text* text = Make<Views::Text>("Samples", {10, 0, 300, Font->Height()}, row);
        Views::Text* over = Make<Views::Text>(c.Over, {10 + Width("Sam"), 0, 300, Font->Height()}, row);
        EXPECT_EQ(Views::CheckText(text).Kind, c.Kind);
        EXPECT_EQ(Views::CheckText(over).Kind, Views::ClipKind::None);
        Screen.Root->Remove(row);
    }
}

TEST_F(TextFitViews, ReportLinesNameTheCause)
{
    auto* row = Kit::New<Caption>();
    row->OnSetBounds({100, 100, 500, 100 + Font->Height()});
    Screen.Root->Add(row);
    Views::Text* text = Make<Views::Text>("Samples", {10, 0, 300, Font->Height()}, row);
    EXPECT_EQ(Views::DescribeClippedText(text, {Views::ClipKind::Unfonted}),
              "text clipped: ViewsTest::Caption \"Samples\" unfonted");
    EXPECT_EQ(Views::DescribeClippedText(text, {Views::ClipKind::Height, 22, 19}),
              "text clipped: ViewsTest::Caption \"Samples\" cut, height: needs 22 px, has 19 px");
    auto* block = Kit::New<Views::Rectangle>();
    row->Add(block);
    EXPECT_EQ(Views::DescribeClippedText(text, {Views::ClipKind::Covered, 0, 0, block}),
              "text clipped: ViewsTest::Caption \"Samples\" covered by ViewsTest::Caption (Views::Rectangle)");
    EXPECT_EQ(Views::DescribeClippedText(text, {Views::ClipKind::SeenThrough, 0, 0, block}),
              "text clipped: ViewsTest::Caption \"Samples\" seen through ViewsTest::Caption (Views::Rectangle)");
}

TEST_F(TextFitViews, APaneCoveringWholeRowsHidesThemAndOneCuttingARowCoversIt)
{
    // A list of six rows 30 px apart in a dialog, and a pane laid over it
    // from `PaneTop` to `PaneBottom`.
    const int height = Font->Height();
    struct Case {
        const char* Name;
        int PaneTop, PaneBottom;
        int Covered;  // texts reported
    };
    const Case cases[] = {
        {"no pane", 0, 0, 0},
        {"over the second and third rows whole", 28, 60 + height + 2, 0},
        {"over every row", 0, 180, 0},
        {"through the middle of the second and fourth rows", 30 + height / 2, 90 + height / 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* dialog = Kit::New<Forms::Form>();
        dialog->OnSetBounds({100, 100, 500, 300});
        Screen.Root->Add(dialog);
        for (int row = 0; row < 6; ++row)
            Make<Views::Text>("Recorded " + std::to_string(row + 1), {10, row * 30, 300, row * 30 + height}, dialog);
        if (c.PaneBottom > c.PaneTop) {
            auto* pane = Kit::New<Forms::Form>();
            pane->OnSetOverlay(true);
            pane->OnSetBounds({0, c.PaneTop, 400, c.PaneBottom});
            auto* body = Kit::New<Views::Rectangle>();
            body->OnSetColor(0xF0302010);
            body->OnSetBounds({0, 0, 400, c.PaneBottom - c.PaneTop});
            pane->Add(body);
            dialog->Add(pane);
        }
        EXPECT_EQ(Views::CountClippedTexts(Screen.Root.Get()), c.Covered);
        Screen.Root->Remove(dialog);
    }
}

TEST_F(TextFitViews, WrappedLinesStayInTheirFormAndOnTheScreen)
{
    // A dialog (a form) at `Form` holds a two-line label at (0, LabelTop).
    const int height = Font->Height();
    struct Case {
        const char* Name;
        Kit::Rect Form;  // on the screen
        int LabelTop;    // the label's top in the dialog
        Views::ClipKind Label;
    };
    Views::MultilineText* probe = Make<Views::MultilineText>("Sleep Timer Off", {0, 0, Width("Sleep Timer"), 10});
    const int pitch = probe->GetLinePitch();
    Screen.Root->Remove(probe);
    const int onScreen = 540 - 300 - height;  // the first line ends on the screen's edge
    const Case cases[] = {
        {"both lines on the screen", {100, 300, 400, 540}, onScreen - pitch, Views::ClipKind::None},
        {"a second line below the screen's edge", {100, 300, 400, 700}, onScreen, Views::ClipKind::Height},
        {"a second line cut by its form", {100, 300, 400, 300 + 20 + pitch + height / 2}, 20, Views::ClipKind::Height},
        {"a second line its form leaves out", {100, 300, 400, 300 + 20 + pitch}, 20, Views::ClipKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* dialog = Kit::New<Forms::Form>();
        dialog->OnSetBounds(c.Form);
        Screen.Root->Add(dialog);
        auto* label = Make<Views::MultilineText>("Sleep Timer Off", {0, c.LabelTop, Width("Sleep Timer"), 10}, dialog);
        label->OnSetBounds({0, c.LabelTop, Width("Sleep Timer"), c.LabelTop + label->GetBlockHeight(2)});
        ASSERT_EQ(label->GetLines().size(), 2u);
        EXPECT_EQ(Views::CheckText(label).Kind, c.Label);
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
