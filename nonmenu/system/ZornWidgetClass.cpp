/*
 * Lays out a framed dialog whose caption and divider sit inside a border of FrameWidth pixels. The
 * setters for the caption's presence and the border store their value and post RefreshSlot, and
 * Refresh then places both views from the current width and border.
 */
#include "nonmenu/system/ZornWidgetClass.h"

#include "kit/graphics/Color.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

namespace {

constexpr Graphics::Color CaptionColor = Graphics::MakeColor(0xE5, 0xD0, 0x17);

}  // namespace

ZornWidgetClass::ZornWidgetClass()
{
    CaptionText->OnSetBounds({30, 30, 350, 60});
    CaptionText->OnSetFont(Fonts::EPGListFont);
    CaptionText->OnSetColor(CaptionColor);
    CaptionText->OnSetAlignH(Views::AlignLeft);
    CaptionText->OnSetAlignV(Views::AlignMiddle);
    Divider->OnSetBounds({30, 70, 350, 72});
    Divider->OnSetBitmap(&Bitmaps::PopUpDivider);
    Add(CaptionText);
    Add(Divider);

    OnSetBounds({0, 0, 380, 250});
    // Replaces the shorter time-out that the base constructor has already set.
    OnSetTimeOutValue(ZornTimeOut);
    Background->OnSetVisible(false);
    Background->OnSetColor(0);
    FrameImage->OnSetVisible(true);
    FrameImage->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    // A dialog opened over a form (a list, a menu page, the dialog whose
    // button opened it) hides, while it shows, what of the form under it it
    // would cut: the rows and texts that would show half from under it.
    OnSetHidesCutViews(true);
    ZornWidgetClass::Refresh();
}

void ZornWidgetClass::Refresh()
{
    // The base fits the background and frame image to the dialog before the caption and divider
    // are placed.
    WidgetClass::Refresh();
    const int32_t width = OnGetSize().X;
    const int32_t frame = FrameWidth;
    const Kit::Point captionAt {frame + 11, frame + 7};
    // At width 380 and border 34 the caption is {45, 41, 335, 71} and the divider {39, 71, 341,
    // 73}, so the divider reaches 6 pixels further out on each side.
    CaptionText->OnSetBounds({captionAt.X, captionAt.Y, captionAt.X + width - 2 * frame - 22, captionAt.Y + 30});
    const int32_t dividerTop = CaptionText->OnGetBounds().Bottom;
    Divider->OnSetBounds({frame + 5, dividerTop, frame + 5 + width - 2 * frame - 10, dividerTop + 2});
    CaptionText->OnSetVisible(HasCaption);
    Divider->OnSetVisible(HasCaption);
}

void ZornWidgetClass::OnSetCaption(Kit::String text)
{
    Caption = text;
    CaptionText->OnSetString(text);
}

void ZornWidgetClass::OnSetHasCaption(bool value)
{
    HasCaption = value;
    Kit::PostSignal(Kit::SlotOf(this, &ZornWidgetClass::RefreshSlot), this);
}

void ZornWidgetClass::OnSetFrameWidth(int32_t width)
{
    FrameWidth = width;
    // Both borders count, hence the factor 2: width 40 gives 12, and 380 x 250 becomes 392 x 262.
    const int32_t growth = 2 * width - 2 * DefaultFrameWidth;
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right + growth, bounds.Bottom + growth});
    // OnSetBounds posts only when the size changes. Returning to 34 gives growth 0, and without
    // this post the caption would stay laid out for the old border.
    Kit::PostSignal(Kit::SlotOf(this, &ZornWidgetClass::RefreshSlot), this);
}

void ZornWidgetClass::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

}  // namespace NonMenuSystem
