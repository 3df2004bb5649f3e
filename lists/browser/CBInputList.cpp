/*
 * Lists the valid input sources and switches to the focused one. Positions in the strip and source
 * ids are different numbers: the settings translate between them, and the tile keeps the id for
 * tuning.
 */
#include "lists/browser/CBLists.h"

#include "facade/listform/BrowserCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "lists/browser/CBListItem.h"

namespace ListForm {

CBInputList::CBInputList()
{
    OnSetItemClass(&CBInputListItem::ClassOf());
}

int32_t CBInputList::GetFocusItemIndex()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    return settings.GetSourceIndex(settings.GetCurrentSource(0));
}

int32_t CBInputList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return MainApp::Settings().GetValidSourceNum();
}

void CBInputList::TuneAction(Kit::XObject*)
{
    auto* tile = Kit::Cast<CBInputListItem>(GetFocusedCtrl());
    if (!tile)
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The order of the two tests matters: IsInputLock can put up the lock message, so it is asked
    // only when the tile would really change the source.
    if (tile->SourceId != settings.GetCurrentSource(0) && !IsInputLock(tile->SourceId))
        settings.SetSource(0, tile->SourceId);
    CBListClass::TuneAction();
}

Kit::XObject* ListDataSource::GetInputBrowserItemData(int32_t index)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* courier = Kit::New<CBInputListCourier>();
    courier->Index = index;
    // The id is fetched first because type, name and label are all looked up by it.
    courier->SourceId = settings.GetSourceId(index);
    courier->SourceType = settings.GetSourceType(courier->SourceId);
    courier->Text = settings.GetSourceName(courier->SourceId);
    courier->LabelText = settings.GetSourceLabel(courier->SourceId);
    return courier;
}

}  // namespace ListForm
