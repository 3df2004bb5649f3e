// The product skin's sliders, scroll bar, focus frames and arrows: their
// layout rules, and one exact picture of a gallery of controls.

#include <gtest/gtest.h>

#include "core/button/Button.h"
#include "facade/widgets/FocusFrame.h"
#include "facade/widgets/Navigator.h"
#include "facade/widgets/Progress.h"
#include "facade/widgets/ScrollBar.h"
#include "kit/graphics/Surface.h"
#include "kit/views/Rectangle.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"
#include "tests/support/GoldenImage.h"

namespace {

using SkinTest = ScreenTest::Fixture;

// The slider is checked as it is created, with its value at 50, before any bounds are set. Turn()
// has to run first, because the frames get their bounds in the layout pass.
TEST_F(SkinTest, TheFramedSliderGrowsFromTheStartAndIsAsTallAsTheControl)
{
    Kit::Pin<RuziRiv::ProgressZorn> slider = Kit::New<RuziRiv::ProgressZorn>();
    Turn();
    const int32_t b = Bitmaps::SliderIndicatorRed.Size().X;
    // Two thirds of the bitmap's width are kept at any value and the rest of the 200 pixels grows
    // with it. If b were 30, the end part would be 20 and the bar 50 x 180 / 100 + 20 = 110 wide.
    EXPECT_EQ(slider->IndicatorFrame->OnGetBounds(), (Kit::Rect {0, 0, 50 * (200 - 2 * b / 3) / 100 + 2 * b / 3, 12}));
    EXPECT_EQ(slider->BgFrame->OnGetBounds(), (Kit::Rect {0, 0, 200, 12}));
    EXPECT_FALSE(slider->Rectangle1->OnGetVisible() || slider->Rectangle2->OnGetVisible());

    // A taller control: the bar follows the height, its top stays.
    Turn([&] { slider->OnSetIndicatorTopLeft({0, 2}); });
    Turn([&] { slider->OnSetBounds({0, 0, 200, 30}); });
    // The height is the control's full 30 and is not reduced by the top of 2, so the bar ends at
    // 32, below the control's own edge.
    EXPECT_EQ(slider->IndicatorFrame->OnGetBounds().Top, 2);
    EXPECT_EQ(slider->IndicatorFrame->OnGetBounds().Height(), 30);
}

TEST_F(SkinTest, TheImageSliderCentresItsKnobOnTheValue)
{
    Kit::Pin<RuziRiv::Progress> slider = Kit::New<RuziRiv::Progress>();
    Turn();
    // Track 186 - 4 - 4 = 178; value 50 of 100 puts the knob's centre at 4 + 89.
    const Kit::Rect knob = slider->IndicatorImage->OnGetBounds();
    EXPECT_EQ(knob.Left + knob.Width() / 2, 93);
    // The stored position is the knob's right edge, not the centre checked above.
    EXPECT_EQ(slider->CurrentIndicatorPos, knob.Right);
}

TEST_F(SkinTest, TheScrollBarThumbMovesAlongTheTrackBetweenTheArrows)
{
    Kit::Pin<RuziRiv::ScrollBar> bar = Kit::New<RuziRiv::ScrollBar>();
    struct Case {
        int32_t Content, Page, Pos, Top;
    };
    // Track 331 - 2 x 16 - 80 = 219: 45 x (100 x 219 / 90 = 243) / 100 = 109.
    const Case cases[] = {{100, 10, 45, 125}, {100, 10, 0, 16}, {50, 50, 20, 16}, {0, 0, 0, 16}, {100, 10, 90, 234}};
    for (const Case& c : cases) {
        // The scale is cut to a whole number before it is multiplied, so position 90 gives 90 x
        // 243 / 100 = 218 and a top of 234, one pixel short of the track's end. With content no
        // larger than the page there is nothing to scroll: 50/50 stays at 16 whatever the
        // position, and 0/0 must not divide by zero.
        bar->SetValues(c.Content, c.Page, c.Pos);
        EXPECT_EQ(bar->Thumb->OnGetBounds(), (Kit::Rect {0, c.Top, 16, c.Top + 80}))
            << c.Content << "/" << c.Page << "/" << c.Pos;
    }
    // The arrows are placed in the bar's own coordinates, so its left edge of 20 does not show in
    // them; the lower arrow starts at 200 - 16 = 184. No Turn() is needed here, as the bar lays
    // out its parts at once.
    bar->OnSetBounds({20, 0, 36, 200});
    EXPECT_EQ(bar->DownArrow->OnGetBounds(), (Kit::Rect {0, 184, 16, 200}));
    EXPECT_EQ(bar->UpArrow->OnGetBounds(), (Kit::Rect {0, 0, 16, 16}));
}

TEST_F(SkinTest, TheProductFocusFramesAndArrowsTakeTheirOwnPlaces)
{
    Kit::Pin<RuziRiv::FocusFrame> frame = Kit::New<RuziRiv::FocusFrame>();
    Kit::Pin<RuziRiv::CBFocusFrame> cursor = Kit::New<RuziRiv::CBFocusFrame>();
    Kit::Pin<RuziRiv::Navigator> arrows = Kit::New<RuziRiv::Navigator>();
    Turn();
    EXPECT_EQ(frame->OnGetBounds(), (Kit::Rect {0, 0, 77, 77}));
    // The inner frame reaches one pixel past the control on the left and on the right, but not
    // above or below.
    EXPECT_EQ(frame->Frame->OnGetBounds(), (Kit::Rect {-1, 0, 78, 77}));
    EXPECT_EQ(cursor->OnGetBounds(), (Kit::Rect {-4, -4, 134, 44}));
    EXPECT_EQ(cursor->Frame->OnGetBitmap(), &Bitmaps::ChBrowserCursor);
    const Kit::Point up = Bitmaps::BaseColorAdjustUpArrow.Size();
    const Kit::Point down = Bitmaps::BaseColorAdjustDownArrow.Size();
    // The bounds grow by the height of each arrow bitmap, so the arrows lie outside the 50 x 25
    // area they point away from.
    EXPECT_EQ(arrows->OnGetBounds(), (Kit::Rect {0, -up.Y, 50, 25 + down.Y}));
    EXPECT_TRUE(arrows->UpImage->OnGetVisible() && arrows->DownImage->OnGetVisible());
    EXPECT_FALSE(arrows->LeftImage->OnGetVisible() || arrows->RightImage->OnGetVisible());
}

// The gallery: the four looks of a button (the focused one with its focus
// frame and arrows), both sliders at 50 and a scroll bar.
class Gallery {
public:
    explicit Gallery(Core::Root* root)
    {
        GraphicsTest::UiFont();
        Page = Kit::New<Core::Group>();
        Page->OnSetBounds(kArea);
        root->Add(Page);
        auto* background = Kit::New<Views::Rectangle>();
        background->OnSetBounds({0, 0, kArea.Width(), kArea.Height()});
        background->OnSetColor(Graphics::MakeColor(0x10, 0x18, 0x30));
        // Added before the controls so that it lies behind them; it fills the page, so no pixel of
        // the picture depends on what was on the display before.
        Page->Add(background);

        // The default look needs a focused child of a group off the focus path.
        auto* side = Kit::New<Core::Group>();
        side->OnSetBounds({0, 0, kArea.Width(), kArea.Height()});
        Page->Add(side);
        Core::Group* owners[] = {Page, Page, side, Page};
        const char* captions[] = {"Disabled", "Normal", "Default", "Focused"};
        Button::Button* buttons[4] = {};
        for (int i = 0; i < 4; ++i) {
            // Each button is 200 x 34 and starts 52 below the one before: the last one (i = 3)
            // spans 182 to 216, which leaves room for its frame and arrows within the 260 lines.
            buttons[i] = MakeButton(owners[i], {30, 26 + i * 52, 230, 60 + i * 52}, captions[i]);
        }
        buttons[0]->OnSetIsDisabled(true);
        buttons[2]->OnSetIsDefault(true);
        // The button is the focused child of its own group, while the page's focus goes to another
        // button below. That keeps it in the default look instead of the focused one.
        side->OnSetFocus(buttons[2]);

        auto* frame = Kit::New<RuziRiv::FocusFrame>();
        frame->OnSetFrameBitmap(&Bitmaps::ChBrowserCursor);
        auto* arrows = Kit::New<RuziRiv::Navigator>();
        Page->Add(frame);
        Page->Add(arrows);
        // The button only refers to the frame and the arrows; they are children of the page, added
        // after the buttons so that they lie over them.
        buttons[3]->FocusFrame = frame;
        buttons[3]->Navigator = arrows;
        buttons[3]->Up = true;
        buttons[3]->Down = true;

        auto* slider = Kit::New<RuziRiv::Progress>();
        // 186 wide, as in the knob test above, so the knob's centre falls at 262 + 93 = 355 on the
        // page.
        slider->OnSetBounds({262, 40, 448, 60});
        Page->Add(slider);
        auto* zorn = Kit::New<RuziRiv::ProgressZorn>();
        zorn->OnSetBounds({262, 92, 462, 104});
        Page->Add(zorn);
        auto* bar = Kit::New<RuziRiv::ScrollBar>();
        bar->OnSetBounds({470, 20, 486, 240});
        bar->SetValues(100, 10, 45);
        Page->Add(bar);

        root->OnSetFocus(Page);
        // Both links are needed for the focused look: the root must point to the page and the page
        // to the button.
        Page->OnSetFocus(buttons[3]);
    }

    // Serves as the page's bounds and as the part of the display that is compared. It starts at 0,
    // 0, so page and display coordinates agree.
    static constexpr Kit::Rect kArea {0, 0, 500, 260};
    Kit::Pin<Core::Group> Page;

private:
    // Sets the colours and font of all four looks, each with a background of its own, so that a
    // button drawn in the wrong look changes the picture. The returned pointer is for further
    // set-up; the button belongs to the group it was added to.
    static Button::Button* MakeButton(Core::Group* owner, Kit::Rect bounds, const char* caption)
    {
        auto* button = Kit::New<Button::Button>();
        button->Disabled_BackgroundColor = Graphics::MakeColor(0x30, 0x30, 0x30);
        button->Disabled_TextColor = Graphics::MakeColor(0x58, 0x58, 0x58);
        button->Nonfocused_BackgroundColor = Graphics::MakeColor(0x20, 0x28, 0x40);
        button->Nonfocused_TextColor = Colors::DefaultTextColor;
        button->Default_BackgroundColor = Graphics::MakeColor(0x28, 0x38, 0x60);
        button->Default_TextColor = Graphics::MakeColor(0xFF, 0xFF, 0xFF);
        button->Focused_BackgroundColor = Graphics::MakeColor(0x18, 0x60, 0x90);
        button->Focused_TextColor = Graphics::MakeColor(0xFF, 0xFF, 0xFF);
        button->Disabled_TextFont = button->Nonfocused_TextFont = button->Default_TextFont = button->Focused_TextFont =
            Fonts::MediumFont;
        button->OnSetText(caption);
        button->OnSetBounds(bounds);
        owner->Add(button);
        return button;
    }
};

TEST_F(SkinTest, AGalleryOfControlsIsDrawnExactly)
{
    // The display must be open before the gallery is built and drawn; if that fails, the test ends
    // here.
    ASSERT_TRUE(GraphicsTest::OpenHeadlessDisplay());
    Gallery gallery(Root);
    Turn();
    Turn();  // the arrows and frame lay out after the button's refresh
    Root->Update();
    Graphics::Surface osd(Kit::Display::Instance().Osd());
    TestSupport::ExpectMatchesGolden(osd.Lock(), Gallery::kArea, "tests/facade/ruziriv/golden", "controls.png", true);
    osd.Unlock();
    // The gallery does not take its page off the root by itself, so this is done while the page is
    // still pinned.
    Root->Remove(gallery.Page);
}

}  // namespace
