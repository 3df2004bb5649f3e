#include "facade/widgets/OptionButton.h"

#include "resources/bitmaps/Bitmaps.h"

namespace Network {

OptionButton::OptionButton()
{
    OnSetBounds({0, 0, 150, 27});
    Nonfocused_Bitmap = &Bitmaps::NetworkButtonNonfocus;
    Focused_Bitmap = &Bitmaps::NetworkButtonFocus;
    // A greyed field keeps its box; its text takes the greyed colour.
    Disabled_Bitmap = &Bitmaps::NetworkButtonNonfocus;
}

}  // namespace Network
