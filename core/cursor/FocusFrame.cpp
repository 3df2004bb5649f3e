/*
 * Keeps a border around a client rectangle: the setter stores the rectangle and posts a refresh,
 * which sizes the group first and then the frame inside it.
 */
#include "core/cursor/FocusFrame.h"

namespace Cursor {

FocusFrame::FocusFrame()
{
    Frame->OnSetEdges(Views::EdgeBorder);
    Frame->OnSetBounds({10, 10, 110, 110});
    Add(Frame);
}

void FocusFrame::OnSetFrameBitmap(Resources::Bitmap* bitmap)
{
    FocusFrameClass::OnSetFrameBitmap(bitmap);
    Frame->OnSetBitmap(bitmap);
}

void FocusFrame::OnSetClientBounds(Kit::Rect bounds)
{
    FocusFrameClass::OnSetClientBounds(bounds);
    Kit::PostSignal(Kit::SlotOf(this, &FocusFrame::RunRefresh), this);
}

void FocusFrame::Refresh()
{
    const Kit::Rect client = OnGetClientBounds();
    const int32_t b = BorderWidth;
    // With BorderWidth 5, a client of {100, 50, 200, 90} gives {95, 45, 205, 95}; the frame's own
    // bounds count from the group's corner.
    OnSetBounds({client.Left - b, client.Top - b, client.Right + b, client.Bottom + b});
    Frame->OnSetBounds({0, 0, OnGetBounds().Width(), OnGetBounds().Height()});
}

void FocusFrame::RunRefresh(Kit::XObject*)
{
    Refresh();
}

}  // namespace Cursor
