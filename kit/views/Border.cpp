/*
 * Draws a one-colour frame along the view's bounds; the setters ask for a redraw only when the
 * stored value changes.
 */
#include "kit/views/Border.h"

#include "kit/graphics/Painter.h"

namespace Views {

void Border::OnSetColor(Graphics::Color color)
{
    if (color == Color_)
        return;
    Color_ = color;
    Invalidate();
}

void Border::OnSetWidth(int32_t width)
{
    // Negative widths become 0 before the comparison, so -3 after 0 redraws nothing.
    width = width < 0 ? 0 : width;
    if (width == Width_)
        return;
    Width_ = width;
    Invalidate();
}

void Border::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    painter.DrawBorder(OnGetBounds().Offset(offset), Color_, Width_, opacity);
}

}  // namespace Views
