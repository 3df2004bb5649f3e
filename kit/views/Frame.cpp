/*
 * Draws one frame of a bitmap as a nine-part frame. The setters store what to draw and invalidate
 * the view only on a change. Draw turns the edge bits into a set of parts, widens the target where
 * an edge is missing and leaves the cutting and stretching to the painter.
 */
#include "kit/views/Frame.h"

#include "kit/graphics/Painter.h"
#include "kit/resources/Bitmap.h"

namespace Views {

void Frame::OnSetBitmap(Resources::Bitmap* bitmap)
{
    if (bitmap == Bitmap_)
        return;
    Bitmap_ = bitmap;
    Invalidate();
}

void Frame::OnSetFrameNumber(int32_t frame)
{
    if (frame == FrameNumber_)
        return;
    FrameNumber_ = frame;
    Invalidate();
}

void Frame::OnSetEdges(uint32_t edges)
{
    // Unknown bits are dropped before the comparison, so they cannot cause a redraw.
    edges &= EdgeAll;
    if (edges == Edges_)
        return;
    Edges_ = edges;
    Invalidate();
}

void Frame::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    if (!Bitmap_ || Edges_ == 0)
        return;
    namespace Part = Graphics::NinePart;
    const bool left = Edges_ & EdgeLeft;
    const bool top = Edges_ & EdgeTop;
    const bool right = Edges_ & EdgeRight;
    const bool bottom = Edges_ & EdgeBottom;
    unsigned parts = 0;
    // A corner needs both of its edges: EdgeLeft with EdgeTop gives TopLeft, Top and Left.
    parts |= (top && left ? Part::TopLeft : 0u) | (top ? Part::Top : 0u) | (top && right ? Part::TopRight : 0u);
    parts |= (left ? Part::Left : 0u) | (Edges_ & EdgeInterior ? Part::Center : 0u) | (right ? Part::Right : 0u);
    parts |= (bottom && left ? Part::BottomLeft : 0u) | (bottom ? Part::Bottom : 0u) |
             (bottom && right ? Part::BottomRight : 0u);
    // A missing edge is pushed out of the bounds (the painter is clipped to
    // them), so that the parts beside it reach the edge of the view.
    const Kit::Point corner {Bitmap_->FrameSize().X / 3, Bitmap_->FrameSize().Y / 3};
    Kit::Rect dest = OnGetBounds().Offset(offset);
    // With a 30 by 30 frame and no left edge, Left moves out by 10, the width of the absent
    // column.
    dest.Left -= left ? 0 : corner.X;
    dest.Top -= top ? 0 : corner.Y;
    dest.Right += right ? 0 : corner.X;
    dest.Bottom += bottom ? 0 : corner.Y;
    painter.DrawNinePart(dest, *Bitmap_, FrameNumber_, opacity, parts);
}

}  // namespace Views
