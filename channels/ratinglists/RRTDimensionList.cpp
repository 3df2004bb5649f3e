/*
 * Shows the rating dimensions as side-by-side columns and sizes itself to what the region holds.
 * Initialize loads the editing copy, lets the base class start the columns, and then trims width
 * and height. Edits made in the columns reach the settings only through ApplyRRT.
 */
#include "channels/ratinglists/RRTDimensionList.h"

#include <algorithm>

#include "channels/ratinglists/RRTDimensionItem.h"
#include "channels/ratinglists/RatingRegion.h"
#include "resources/colors/Colors.h"

namespace ListForm {

RRTDimensionList::RRTDimensionList()
{
    OnSetBounds({0, 0, FullWidth, FullHeight});
    OnSetItemClass(&RRTDimensionItem::ClassOf());
    // Five columns fill FullWidth: 5 * 122 plus four gaps of 4 is 626, and 4 pixels at each side
    // make 634.
    MaxItemNum = 5;
    OnSetArrangeMode(0);
    OnSetItemXOffset(4);
    OnSetItemInterval(4);
    OnSetDecreaseKey(Core::KEY_LEFT);
    OnSetIncreaseKey(Core::KEY_RIGHT);
    OnSetWrapAround(false);
    Background->OnSetColor(Colors::DefaultBgColor);
    // Behind the columns, which are added later.
    Add(Background);
}

void RRTDimensionList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The copy first, so that no column shows a flag of an earlier edit.
    LoadRatingCopy();
    ListClass::Initialize(parameter);
    const int32_t missing = std::max(MaxItemNum - OnGetItemNum(), 0);
    const int32_t tallest = std::clamp(RatingData()->MaxLevels, 0, LevelRows);
    const Kit::Rect bounds = OnGetBounds();
    // With 3 dimensions, 2 are missing and the width is 634 - 2 * 126 = 382; with 5 levels in the
    // tallest, the height is 280 - 32 * 3 = 184.
    const int32_t width = FullWidth - missing * (OnGetItemInterval() + ColumnWidth);
    const int32_t height = FullHeight - LevelHeight * (LevelRows - tallest);
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + width, bounds.Top + height});
    OnSetVisible(tallest > 0);
}

void RRTDimensionList::Refresh()
{
    ListClass::Refresh();
    const Kit::Point size = OnGetSize();
    // The top 20 pixels stay uncovered for the dimension names.
    Background->OnSetBounds({0, 20, size.X, size.Y});
}

void RRTDimensionList::InitializeItems()
{
    // Pool places that hold no column are skipped by the cast.
    for (int32_t position = 0; position < MaxItemNum; ++position)
        if (auto* column = Kit::Cast<RRTDimensionItem>(GetPoolItem(position)))
            column->FocusMove = FocusMove;
}

int32_t RRTDimensionList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return SelectRatingRegion();
}

void RRTDimensionList::ApplyRRT(Kit::XObject*)
{
    SelectRatingRegion();
    RatingData()->ApplyRRTArray();
}

Kit::String RRTDimensionList::GetButtonHelp()
{
    auto* column = Kit::Cast<RRTDimensionItem>(GetFocusedCtrl());
    return column ? column->GetButtonHelp() : Kit::String();
}

Kit::XObject* ListDataSource::GetRRTDimensionItemData(int32_t index)
{
    return NewDimensionCourier(index);
}

}  // namespace ListForm
