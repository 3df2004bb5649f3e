/*
 * Gives the base navigator its two arrow bitmaps and a 50 by 25 client area, and turns both
 * directions on.
 */
#include "facade/widgets/Navigator.h"

#include "resources/bitmaps/Bitmaps.h"

namespace RuziRiv {

Navigator::Navigator()
{
    OnSetUpBitmap(&Bitmaps::BaseColorAdjustUpArrow);
    OnSetDownBitmap(&Bitmaps::BaseColorAdjustDownArrow);
    OnSetClientBounds({0, 0, 50, 25});
    OnSetUp(true);
    OnSetDown(true);
}

}  // namespace RuziRiv
