#include "nonmenu/system/BorderWidgetClass.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t CaptionInset = 18;

}  // namespace

BorderWidgetClass::BorderWidgetClass()
{
    CaptionText->OnSetBounds({20, 0, 365, 25});
    CaptionText->OnSetFont(Fonts::MediumFont);
    CaptionText->OnSetColor(Colors::StandardTextColor);
    CaptionText->OnSetAlignH(Views::AlignLeft);
    CaptionText->OnSetAlignV(Views::AlignMiddle);
    BorderView->OnSetWidth(1);
    BorderView->OnSetColor(Colors::DialogBorder);
    Add(CaptionText);
    Add(BorderView);

    OnSetBounds({0, 0, 450, 120});
    Background->OnSetColor(Colors::Black);
    // Drawn in the one look of our dialogs: the rounded dialog frame stands
    // for the black body and its 1-pixel border.
    Background->OnSetVisible(false);
    BorderView->OnSetVisible(false);
    FrameImage->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    FrameImage->OnSetVisible(true);
    // A dialog opened over a form (a list, a menu page, the dialog whose
    // button opened it) hides, while it shows, what of the form under it it
    // would cut: the rows and texts that would show half from under it.
    OnSetHidesCutViews(true);
    BorderWidgetClass::Refresh();
}

void BorderWidgetClass::Refresh()
{
    WidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    BorderView->OnSetBounds({0, 0, size.X, size.Y});
    const int32_t top = CaptionText->OnGetBounds().Top;
    CaptionText->OnSetBounds({CaptionInset, top, size.X - CaptionInset, top + 30});
}

void BorderWidgetClass::OnSetCaption(Kit::String text)
{
    Caption = text;
    CaptionText->OnSetString(text);
}

}  // namespace NonMenuSystem
