// The product's text page: its keys, its look setters, re-wrapping, and the
// text view that starts each redraw from where it remembers lines to be,
// checked against the kit's plain multi-line view line by line and pixel by
// pixel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade/widgets/TextForm.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Painter.h"
#include "kit/views/MultilineText.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

namespace {

using namespace Core;

constexpr Resources::FontStyle Body {18, false};
constexpr int PageUp = KEY_CHANNEL_UP;
constexpr int PageDown = KEY_CHANNEL_DOWN;

int Resets = 0;

class Listener : public Kit::XObject {
    KIT_CLASS(TextPageTest, Listener, Kit::XObject)
public:
    void Reset(Kit::XObject*) { ++Resets; }
};

// About `lines` lines of text at the page's width: numbered sentences in
// paragraphs, some of them empty.
Kit::String LongText(int paragraphs)
{
    std::string text;
    for (int p = 0; p < paragraphs; ++p) {
        for (int s = 0; s < 1 + p % 4; ++s)
            text += "Sentence " + std::to_string(p) + "." + std::to_string(s) +
                    " of a programme description that runs on and on. ";
        text += p % 7 == 3 ? "\n\n" : "\n";
    }
    return Kit::String(text.c_str());
}

class TextPageTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        GraphicsTest::UiFont();
        Resets = 0;
        Slots = Kit::New<Listener>();
        Page = Kit::New<RuziRiv::TextForm>();
        Page->OnSetBounds(kArea);
        Page->OnSetFont(Body);
        Page->PageUpKey = PageUp;
        Page->PageDownKey = PageDown;
        Page->OnResetTimeout = Kit::SlotOf(Slots.Get(), &Listener::Reset);
        Root->Add(Page);
        Root->OnSetFocus(Page);
    }
    void TearDown() override
    {
        Root->Remove(Page);
        Page = Kit::Pin<RuziRiv::TextForm>();
        Plain = Kit::Pin<Views::MultilineText>();
        Slots = Kit::Pin<Listener>();
        ScreenTest::Fixture::TearDown();
    }
    void SetText(Kit::String text)
    {
        Turn([&] { Page->OnSetString(text); });
    }

    // Redraws `area` (the whole page by default) and checks that exactly the
    // lines meeting it were drawn, each where the plain view draws it.
    void ExpectDrawnLikeThePlainView(Kit::Rect area = kArea)
    {
        area = area.Intersect(kArea);
        RuziRiv::MultilineText* text = Page->Text;
        const Kit::Rect view = text->OnGetBounds().Offset(kArea.Origin());
        {
            Graphics::Painter flush(Screen);
            Root->Redraw(flush);
        }
        Page->InvalidateArea(area);
        Graphics::Painter painter(Screen);
        Root->Redraw(painter);

        const auto count = static_cast<int32_t>(text->GetLines().size());
        const int32_t pitch = text->GetLinePitch();
        int meeting = 0;
        for (int32_t i = 0; i < count; ++i)
            if (view.Top + i * pitch < area.Bottom && view.Top + (i + 1) * pitch > area.Top)
                ++meeting;
        EXPECT_EQ(painter.TextRuns(), meeting) << "scrolled to " << Page->OnGetScrollPos().Y;

        // The plain view keeps its wrapped lines from check to check.
        if (!Plain)
            Plain = Kit::New<Views::MultilineText>();
        Plain->OnSetFont(text->OnGetFont());
        Plain->OnSetColor(text->OnGetColor());
        Plain->OnSetString(text->OnGetString());
        Plain->OnSetBounds(text->OnGetBounds());
        Graphics::Painter referencePainter(Reference);
        referencePainter.ClipTo(area);
        referencePainter.Clear();
        referencePainter.ClipTo(view);
        Plain->Draw(referencePainter, area.Intersect(view), kArea.Origin(), 255);
        const Resources::PixelBuffer drawn = Screen.Pixels();
        const Resources::PixelBuffer wanted = Reference.Pixels();
        int differences = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                differences += drawn.At(x, y) != wanted.At(x, y);
        EXPECT_EQ(differences, 0) << "scrolled to " << Page->OnGetScrollPos().Y;
    }
    // Presses a key until it is left to the owner, checking every page drawn.
    int ScrollAll(int code)
    {
        int moves = 0;
        while (Press(code) == Page.Get()) {
            ExpectDrawnLikeThePlainView();
            ++moves;
        }
        return moves;
    }

    static constexpr Kit::Rect kArea {100, 60, 420, 260};
    Graphics::Canvas Screen {Core::Root::ScreenWidth, Core::Root::ScreenHeight};
    Graphics::Canvas Reference {Core::Root::ScreenWidth, Core::Root::ScreenHeight};
    Kit::Pin<Views::MultilineText> Plain;
    Kit::Pin<Listener> Slots;
    Kit::Pin<RuziRiv::TextForm> Page;
};

TEST_F(TextPageTest, LinesAndPagesAreTakenOnlyWhileThePageMovesColumnsAlways)
{
    SetText(LongText(8));
    struct Step {
        int Code;
        bool Taken;
        int ScrollY;
    };
    const Step steps[] = {
        {KEY_UP, false, 0},                          // at the top
        {PageUp, false, 0},    {KEY_LEFT, true, 0},  // nothing to the side, taken all the same
        {KEY_RIGHT, true, 0},  {KEY_DOWN, true, 10}, {KEY_UP, true, 0},
        {PageDown, true, 200}, {KEY_OK, false, 200}, {0, false, 200},  // no page key is set to 0
    };
    int resets = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(Press(step.Code) == Page.Get(), step.Taken) << "key " << step.Code;
        EXPECT_EQ(Page->OnGetScrollPos().Y, step.ScrollY) << "key " << step.Code;
        resets += step.Taken;
        EXPECT_EQ(Resets, resets) << "key " << step.Code;
    }
    // At the bottom DOWN and the page key go to the owner; releases always do.
    while (Press(PageDown) == Page.Get()) {
    }
    Resets = 0;
    EXPECT_EQ(Press(KEY_DOWN), nullptr);
    EXPECT_EQ(Press(KEY_UP, false), nullptr);
    EXPECT_EQ(Resets, 0);
    EXPECT_EQ(Page->OnGetScrollPos().Y, Page->OnGetMaxScrollPos().Y);
    EXPECT_GT(Page->OnGetMaxScrollPos().Y, 200);
}

TEST_F(TextPageTest, TheLookReachesTheTextViewOnlyWhenItChanges)
{
    RuziRiv::MultilineText* text = Page->Text;
    EXPECT_EQ(text->OnGetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(text->OnGetShadowColor(), 0x40000000u);

    Page->OnSetString("Once");
    text->OnSetString("changed behind the page's back");
    Page->OnSetString("Once");
    EXPECT_EQ(text->OnGetString(), "changed behind the page's back");
    Page->OnSetString("Twice");
    EXPECT_EQ(text->OnGetString(), "Twice");

    Page->OnSetColor(0xFF00FF00);
    text->OnSetColor(0xFF0000FF);
    Page->OnSetColor(0xFF00FF00);
    EXPECT_EQ(text->OnGetColor(), 0xFF0000FFu);

    struct Case {
        int32_t Given, Kept;
    };
    for (const Case& c : {Case {7, 3}, Case {-1, 0}, Case {2, 2}}) {
        Page->OnSetShadow(c.Given);
        EXPECT_EQ(Page->OnGetShadow(), c.Kept);
        EXPECT_EQ(text->OnGetShadow(), c.Kept);
    }
    Page->OnSetAlignH(Views::AlignCenter);
    EXPECT_EQ(text->OnGetAlignH(), Views::AlignCenter);
    EXPECT_EQ(Page->GetTextViewArea(), (Kit::Rect {0, 0, kArea.Width(), kArea.Height()}));
}

TEST_F(TextPageTest, ANewWidthRewrapsTheText)
{
    SetText(LongText(6));
    RuziRiv::MultilineText* text = Page->Text;
    const Kit::Rect wide = text->OnGetBounds();
    EXPECT_EQ(wide.Width(), kArea.Width());
    Turn([&] { Page->OnSetBounds({kArea.Left, kArea.Top, kArea.Left + 200, kArea.Bottom}); });
    EXPECT_EQ(text->OnGetBounds().Width(), 200);
    EXPECT_GT(text->OnGetBounds().Height(), wide.Height());
    // A move alone keeps the wrapping.
    const Kit::Rect narrow = text->OnGetBounds();
    Turn([&] { Page->OnSetBounds({0, 0, 200, kArea.Height()}); });
    EXPECT_EQ(text->OnGetBounds(), narrow);
}

TEST_F(TextPageTest, AFiftyPageTextDrawsOnlyTheLinesOnThePageWhereverItIsScrolled)
{
    SetText(LongText(560));
    ASSERT_GT(Page->Text->OnGetBounds().Height(), 50 * kArea.Height());
    ExpectDrawnLikeThePlainView();

    for (int i = 0; i < 3; ++i)
        Press(KEY_DOWN);
    EXPECT_GE(ScrollAll(PageDown), 50);
    // Line steps back up enter each part of the text from below.
    for (int i = 0; i < 45; ++i) {
        ASSERT_EQ(Press(KEY_UP), Page.Get());
        ExpectDrawnLikeThePlainView();
    }
    EXPECT_GE(ScrollAll(PageUp), 49);
    EXPECT_EQ(Page->OnGetScrollPos().Y, 0);

    // A line step back up inside a page that was entered from below, after
    // only part of the page was redrawn.
    for (int i = 0; i < 7; ++i)
        Press(PageDown);
    Press(KEY_DOWN);
    ExpectDrawnLikeThePlainView({kArea.Left, kArea.Bottom - 30, kArea.Right, kArea.Bottom});
    Press(KEY_UP);
    ExpectDrawnLikeThePlainView();
    Press(KEY_UP);
    ExpectDrawnLikeThePlainView();
}

TEST_F(TextPageTest, WhatTheViewRemembersGoesWithTheTextTheFontAndTheSize)
{
    SetText(LongText(200));
    for (int i = 0; i < 9; ++i)
        Press(PageDown);
    ExpectDrawnLikeThePlainView();

    SetText(LongText(150) + "A different text.");
    ExpectDrawnLikeThePlainView();
    Turn([&] { Page->OnSetFont({22, false}); });
    ExpectDrawnLikeThePlainView();
    Turn([&] { Page->OnSetBounds({kArea.Left - 20, kArea.Top, kArea.Right, kArea.Bottom}); });
    Turn([&] { Page->OnSetBounds(kArea); });
    ExpectDrawnLikeThePlainView();
    Press(KEY_UP);
    ExpectDrawnLikeThePlainView();
}

TEST_F(TextPageTest, AShortTextAlignedLowInATallViewDrawsEveryLine)
{
    // The text starts below the owner's top: nothing of it lies above.
    for (int32_t alignV : {Views::AlignMiddle, Views::AlignBottom}) {
        Kit::Pin<RuziRiv::MultilineText> view = Kit::New<RuziRiv::MultilineText>();
        view->OnSetFont(Body);
        view->OnSetColor(0xFFFFFFFF);
        view->OnSetAlignV(alignV);
        view->OnSetString("Three short lines\nof text\nin a tall view");
        view->OnSetBounds({0, 40, 300, 500});
        Graphics::Canvas canvas(Core::Root::ScreenWidth, Core::Root::ScreenHeight);
        for (int pass = 0; pass < 2; ++pass) {
            Graphics::Painter painter(canvas);
            const Kit::Rect area = view->OnGetBounds().Offset({10, 0});
            painter.ClipTo(area);
            view->Draw(painter, area, {10, 0}, 255);
            EXPECT_EQ(painter.TextRuns(), 3) << "alignment " << alignV << " pass " << pass;
        }
        const Kit::Rect ink = GraphicsTest::InkBounds(canvas);
        EXPECT_GT(ink.Top, 40 + 100) << "alignment " << alignV;
    }
}

}  // namespace
