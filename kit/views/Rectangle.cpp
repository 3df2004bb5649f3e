/*
 * Fills the view's bounds, moved by the given offset, with one colour; setting the same colour
 * again repaints nothing.
 */
#include "kit/views/Rectangle.h"

#include "kit/graphics/Painter.h"

namespace Views {

void Rectangle::OnSetColor(Graphics::Color color)
{
    if (color == Color_)
        return;
    Color_ = color;
    Invalidate();
}

void Rectangle::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    painter.FillRect(OnGetBounds().Offset(offset), Color_, opacity);
}

}  // namespace Views
