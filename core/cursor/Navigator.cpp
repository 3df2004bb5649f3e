/*
 * Each bitmap or direction setter stores its value through the base and passes it to the matching
 * image at once. Layout is separate: a new client rectangle posts RunRefresh, and Refresh then
 * reads the arrow sizes, the client rectangle and the offsets together. It places the images
 * inside the group and the group itself last. A changed bitmap or offset therefore brings no new
 * layout until the next Refresh.
 */
#include "core/cursor/Navigator.h"

namespace Cursor {

namespace {

void PlaceArrow(Views::Image* image, Kit::Point start)
{
    image->OnSetVisible(false);
    image->OnSetBitmap(nullptr);
    image->OnSetAutoSize(true);
    // The empty rectangle only fixes the starting corner; the size is left to auto-sizing once a
    // bitmap is set.
    image->OnSetBounds({start.X, start.Y, start.X, start.Y});
}

void MoveArrow(Views::Image* image, int32_t x, int32_t y)
{
    const Kit::Point size = image->OnGetSize();
    image->OnSetBounds({x, y, x + size.X, y + size.Y});
}

void ShiftArrow(Views::Image* image, int32_t dx, int32_t dy)
{
    const Kit::Point origin = image->OnGetOrigin();
    MoveArrow(image, origin.X + dx, origin.Y + dy);
}

}  // namespace

Navigator::Navigator()
{
    PlaceArrow(DownImage, {419, 268});
    PlaceArrow(LeftImage, {300, 184});
    PlaceArrow(RightImage, {538, 184});
    PlaceArrow(UpImage, {419, 100});
    Add(DownImage);
    Add(LeftImage);
    Add(RightImage);
    Add(UpImage);
}

void Navigator::OnSetLeftBitmap(Resources::Bitmap* bitmap)
{
    NavigatorClass::OnSetLeftBitmap(bitmap);
    LeftImage->OnSetBitmap(bitmap);
}

void Navigator::OnSetRightBitmap(Resources::Bitmap* bitmap)
{
    NavigatorClass::OnSetRightBitmap(bitmap);
    RightImage->OnSetBitmap(bitmap);
}

void Navigator::OnSetDownBitmap(Resources::Bitmap* bitmap)
{
    NavigatorClass::OnSetDownBitmap(bitmap);
    DownImage->OnSetBitmap(bitmap);
}

void Navigator::OnSetUpBitmap(Resources::Bitmap* bitmap)
{
    NavigatorClass::OnSetUpBitmap(bitmap);
    UpImage->OnSetBitmap(bitmap);
}

void Navigator::OnSetClientBounds(Kit::Rect bounds)
{
    NavigatorClass::OnSetClientBounds(bounds);
    Kit::PostSignal(Kit::SlotOf(this, &Navigator::RunRefresh), this);
}

void Navigator::OnSetUp(bool value)
{
    NavigatorClass::OnSetUp(value);
    UpImage->OnSetVisible(value);
}

void Navigator::OnSetDown(bool value)
{
    NavigatorClass::OnSetDown(value);
    DownImage->OnSetVisible(value);
}

void Navigator::OnSetLeft(bool value)
{
    NavigatorClass::OnSetLeft(value);
    LeftImage->OnSetVisible(value);
}

void Navigator::OnSetRight(bool value)
{
    NavigatorClass::OnSetRight(value);
    RightImage->OnSetVisible(value);
}

void Navigator::Refresh()
{
    const Kit::Point up = UpImage->OnGetSize();
    const Kit::Point down = DownImage->OnGetSize();
    const Kit::Point left = LeftImage->OnGetSize();
    const Kit::Point right = RightImage->OnGetSize();

    // The client rectangle with one arrow's room on each side.
    const Kit::Rect client = OnGetClientBounds();
    // Offset moves the whole rectangle, so Right and Bottom must regain the left and up sizes
    // besides gaining the right and down ones. With 20 by 20 arrows, a client of {100, 100, 200,
    // 150} becomes {80, 80, 180, 130} and then {80, 80, 220, 170}.
    Kit::Rect r = client.Offset(-left.X, -up.Y);
    r.Right += left.X + right.X;
    r.Bottom += up.Y + down.Y;
    const int32_t w = r.Width();
    const int32_t h = r.Height();
    // Arrow positions count from the group's corner. In the example w is 140, so the up arrow
    // starts at 70 - 10 = 60.
    MoveArrow(UpImage, w / 2 - up.X / 2, 0);
    MoveArrow(DownImage, w / 2 - down.X / 2, h - down.Y);
    MoveArrow(LeftImage, 0, h / 2 - left.Y / 2);
    MoveArrow(RightImage, w - right.X, h / 2 - right.Y / 2);

    // An offset outwards grows the group; one inwards only moves its arrow.
    if (UpOffset.Y < 0)
        r.Top += UpOffset.Y;
    else if (UpOffset.Y > 0)
        ShiftArrow(UpImage, 0, UpOffset.Y);
    if (UpOffset.X != 0)
        ShiftArrow(UpImage, UpOffset.X, 0);

    // Growing the bottom leaves the group's corner in place, so the down arrow is also shifted to
    // reach the new edge; growing the top moves the corner, and the up arrow at 0 goes with it.
    if (DownOffset.Y > 0)
        r.Bottom += DownOffset.Y;
    if (DownOffset.Y != 0)
        ShiftArrow(DownImage, 0, DownOffset.Y);
    if (DownOffset.X != 0)
        ShiftArrow(DownImage, DownOffset.X, 0);

    if (LeftOffset.X < 0)
        r.Left += LeftOffset.X;
    else if (LeftOffset.X > 0)
        ShiftArrow(LeftImage, LeftOffset.X, 0);
    if (LeftOffset.Y != 0)
        ShiftArrow(LeftImage, 0, LeftOffset.Y);

    if (RightOffset.X > 0)
        r.Right += RightOffset.X;
    if (RightOffset.X != 0)
        ShiftArrow(RightImage, RightOffset.X, 0);
    if (RightOffset.Y != 0)
        ShiftArrow(RightImage, 0, RightOffset.Y);

    // The bounds are set last because the offsets above may still have grown r.
    OnSetBounds(r);
}

void Navigator::RunRefresh(Kit::XObject*)
{
    Refresh();
}

}  // namespace Cursor
