/*
 * Gives a list two 16 x 10 page arrows and works out where they sit from the list's size.
 */
#include "lists/listform/ScrollArrows.h"

#include "resources/bitmaps/GuideBitmaps.h"

namespace ListForm {

void SetUpGuideArrows(ListClass* list, Forms::ImageIndicator* up, Forms::ImageIndicator* down)
{
    up->OnSetBitmap(&Bitmaps::EPG_ListScrollUp);
    up->OnSetBounds({0, 0, 16, 10});
    down->OnSetBitmap(&Bitmaps::EPG_ListScrollDown);
    down->OnSetBounds({0, 0, 16, 10});
    list->Add(up);
    list->Add(down);
    list->OnSetPrevIndicator(up);
    list->OnSetNextIndicator(down);
}

void PlaceGuideArrows(ListClass* list, Core::View* up, Core::View* down)
{
    const Kit::Point size = list->OnGetSize();
    // In a 440 x 270 list, up lands at (400, 256) and down at (420, 256), 4 pixels apart.
    up->OnSetOrigin({size.X - 40, size.Y - 14});
    down->OnSetOrigin({size.X - 20, size.Y - 14});
}

}  // namespace ListForm
