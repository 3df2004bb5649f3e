/*
 * Runs the list of one dimension's levels and records its ticks in the editing copy.
 * StartLevelList and TakeLevelRow are free functions that take the dimension as an argument and so
 * serve other level lists too. The dimension travels in the data source's Param, from which each
 * row's courier is made.
 */
#include "channels/ratinglists/RRTLevelList.h"

#include "channels/ratinglists/RRTLevelItem.h"
#include "channels/ratinglists/RatingRegion.h"
#include "channels/ratinglists/RatingRowLayout.h"
#include "channels/ratinglists/ZornRRTLevelItem.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "kit/core/Event.h"
#include "lists/listform/ForwardStep.h"

namespace ListForm {

void StartLevelList(ListClass* list, Primitives::KeyRoutingParameter* parameter, int32_t dimension, int32_t fullHeight,
                    int32_t rowHeight)
{
    // The rows may fetch their levels while the list starts: the source
    // knows the dimension from the beginning.
    if (!list->OnGetDataSource())
        list->OnSetDataSource(Kit::New<ListDataSource>());
    list->OnGetDataSource()->Param = dimension;
    // The qualified name bypasses virtual dispatch; a plain call would enter
    // RRTLevelList::Initialize, which calls this function again without end.
    list->ListClass::Initialize(parameter);
    // Set once more so that later fetches use this dimension whatever the start left in Param.
    list->OnGetDataSource()->Param = dimension;
    ShrinkToRows(list, fullHeight, rowHeight);
}

bool TakeLevelRow(Kit::XObject* sender, int32_t dimension)
{
    // Each row class has its own Level, hence the two casts; false tells the caller that nothing
    // was recorded.
    if (auto* row = Kit::Cast<RRTLevelItem>(sender))
        SetLevelBlocked(dimension, row->Level, row->OnGetIsChecked());
    else if (auto* zornRow = Kit::Cast<ZornRRTLevelItem>(sender))
        SetLevelBlocked(dimension, zornRow->Level, zornRow->OnGetIsChecked());
    else
        return false;
    return true;
}

RRTLevelList::RRTLevelList()
{
    OnSetBounds({0, 0, 122, FullHeight});
    OnSetItemClass(&RRTLevelItem::ClassOf());
    MaxItemNum = 8;
    OnSetItemInterval(4);
    OnSetWrapAround(false);
    OnActivateOption = Kit::SlotOf(this, &RRTLevelList::SetRatingBlock);
}

Kit::XObject* RRTLevelList::HandleKeyDown(Core::KeyEvent& key)
{
    // Only the forward key is special here, as StepForwardOrLeave decides what it does; the other
    // keys take the list's usual path.
    if (key.Code == OnGetIncreaseKey())
        return StepForwardOrLeave(this);
    return ListClass::HandleKeyDown(key);
}

void RRTLevelList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    StartLevelList(this, parameter, Dimension, FullHeight, RatingRowHeight);
}

int32_t RRTLevelList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return CountRatingLevels(Dimension);
}

void RRTLevelList::SetRatingBlock(Kit::XObject* sender)
{
    if (TakeLevelRow(sender, Dimension))
        Reload();
}

Kit::String RRTLevelList::GetButtonHelp()
{
    auto* row = Kit::Cast<RRTLevelItem>(GetFocusedCtrl());
    return row ? row->HelpText : Kit::String();
}

Kit::XObject* ListDataSource::GetRRTLevelItemData(int32_t index)
{
    return NewLevelCourier(Param, index);
}

}  // namespace ListForm
