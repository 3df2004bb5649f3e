/*
 * Sets the border and starting size of two focus frames, one of which also widens its ring.
 */
#include "facade/widgets/FocusFrame.h"

#include "resources/bitmaps/Bitmaps.h"

namespace RuziRiv {

FocusFrame::FocusFrame()
{
    BorderWidth = 0;
    OnSetClientBounds({0, 0, 77, 77});
}

void FocusFrame::Refresh()
{
    Cursor::FocusFrame::Refresh();
    const Kit::Point size = Frame->OnGetSize();
    // A ring 77 wide then spans -1 to 78.
    Frame->OnSetBounds({-1, 0, size.X + 1, size.Y});
}

CBFocusFrame::CBFocusFrame()
{
    OnSetFrameBitmap(&Bitmaps::ChBrowserCursor);
    BorderWidth = 4;
    OnSetClientBounds({0, 0, 130, 40});
}

}  // namespace RuziRiv
