/*
 * Lists the levels of one dimension as check boxes and writes each toggle through to the
 * middleware. A toggle goes from the row into the edited copy, from there to the middleware, and
 * the rows are then loaded again.
 */
#include "channels/ratinglists/ZornRRTLevelList.h"

#include "channels/ratinglists/RRTLevelList.h"
#include "channels/ratinglists/RatingRegion.h"
#include "channels/ratinglists/RatingRowLayout.h"
#include "channels/ratinglists/ZornRRTLevelItem.h"
#include "lists/listform/OptionList.h"

namespace ListForm {

ZornRRTLevelList::ZornRRTLevelList()
{
    OnSetBounds({0, 0, 220, FullHeight});
    OnSetItemClass(&ZornRRTLevelItem::ClassOf());
    // Six rows of 32 pixels with five gaps of 6 give 192 + 30 = 222, which is FullHeight.
    MaxItemNum = 6;
    OnSetItemXOffset(20);
    OnSetItemInterval(6);
    OnSetWrapAround(false);
    OnActivateOption = Kit::SlotOf(this, &ZornRRTLevelList::SetRatingBlock);
    SetUpArrows(this, UpArrow, DownArrow);
}

void ZornRRTLevelList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    StartLevelList(this, parameter, Dimension, FullHeight, ZornLevelRowHeight);
}

void ZornRRTLevelList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

int32_t ZornRRTLevelList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return CountRatingLevels(Dimension);
}

void ZornRRTLevelList::SetRatingBlock(Kit::XObject* sender)
{
    if (!TakeLevelRow(sender, Dimension))
        return;
    // Taking the row can leave a dimension selected, so the kept region is selected again with
    // dimension 0 before the copy is applied.
    SelectRatingRegion();
    RatingData()->ApplyRRTArray();
    // The graduated rule may have changed other levels too, so all rows are reloaded.
    Reload();
}

Kit::XObject* ListDataSource::GetZornRRTLevelItemData(int32_t index)
{
    return NewLevelCourier(Param, index);
}

}  // namespace ListForm
