/*
 * A button that carries a coloured rectangle and refits it to its own size on each Refresh.
 */
#include "facade/widgets/ColorButton.h"

#include "resources/bitmaps/Bitmaps.h"

namespace RuziRiv {

ColorButton::ColorButton()
{
    Swatch->OnSetBounds({0, 0, 80, 30});
    Swatch->OnSetColor(Graphics::MakeColor(0xFF, 0, 0));
    Add(Swatch);
    OnSetBounds({0, 0, 32, 32});
    Nonfocused_Bitmap = &Bitmaps::PinButtonNonfocus;
    Focused_Bitmap = &Bitmaps::PinButtonFocus;
}

void ColorButton::Refresh()
{
    ::Button::Button::Refresh();
    const Kit::Point size = OnGetSize();
    // A 32 x 32 button with Margin 5 gets a swatch from 5 to 27, 22 pixels each way.
    Swatch->OnSetBounds({Margin, Margin, size.X - Margin, size.Y - Margin});
}

void ColorButton::OnSetColor(Graphics::Color color)
{
    Color_ = color;
    Swatch->OnSetColor(color);
}

}  // namespace RuziRiv
