/*
 * Shows the viewing history as a strip and lets the viewer return to an entry. Opening it first
 * records the current source, so the count and the focus taken afterwards include that entry.
 * Entries lie oldest first, which is why the last index is the one to focus. Tuning may add to the
 * history, so the strip is counted and loaded again each time a tile has been handled.
 */
#include "lists/browser/CBLists.h"

#include "facade/listform/BrowserCouriers.h"
#include "facade/ruziriv/Settings.h"
#include "lists/browser/CBListItem.h"
#include "platform/velk/VelkSource.h"

namespace ListForm {

namespace {

// History entry types (RuziRiv::HistoryAgent).
enum : int32_t { HistoryRF1 = 0, HistoryInput = 1, HistoryCEC = 4, HistoryRF2 = 5 };

}  // namespace

CBHistoryList::CBHistoryList()
{
    OnSetItemClass(&CBFavHistoryListItem::ClassOf());
}

void CBHistoryList::Prepare()
{
    // What is on screen now joins the history at once, as its newest entry.
    RuziRiv::Wrapper& settings = MainApp::Settings();
    settings.History->AddHistory(settings.NewSourceHistory(settings.GetCurrentSource(0)), false);
}

int32_t CBHistoryList::GetFocusItemIndex()
{
    const int32_t count = MainApp::Settings().History->GetHistoryNum();
    // Five entries give index 4; an empty history gives 0 rather than -1.
    return count > 0 ? count - 1 : 0;
}

int32_t CBHistoryList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return MainApp::Settings().History->GetHistoryNum();
}

void CBHistoryList::TuneAction(Kit::XObject*)
{
    auto* tile = Kit::Cast<CBFavHistoryListItem>(GetFocusedCtrl());
    if (!tile)
        return;
    RuziRiv::HistoryAgent& history = *MainApp::Settings().History;
    // A slot is inserted only when the input was really switched. A tuner tile and a locked input
    // both answer false.
    if (TuneFavHistoryTile(tile))
        history.InsertHistorySlot(this);
    CBListClass::TuneAction();
    // Counted after the possible insertion, so that the cursor lands on the entry that is newest
    // now.
    const int32_t count = history.GetHistoryNum();
    ReloadAt(count, count - 1);
}

Kit::XObject* ListDataSource::GetHistoryBrowserItemData(int32_t index)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* courier = Kit::New<CBFavHistoryListCourier>();
    courier->Index = index;
    // The strip counts from 0 but the history from 1, so tile 0 asks for entry 1.
    Structures::HistoryInfo* entry = settings.History->GetHistory(index + 1);
    if (!entry)
        return courier;
    // The type decides which detail record is read. If that record is null, or the type is not
    // listed here, the courier goes back with its index alone.
    switch (entry->Type) {
    case HistoryRF1:
    case HistoryRF2:
        if (Structures::HistoryChannelInfo* channel = entry->ChannelInfo) {
            courier->SourceId = channel->Source;
            courier->SourceType = settings.GetSourceType(channel->Source);
            if (Structures::VirtualChannel* number = channel->Channel) {
                courier->Major = number->Major;
                courier->Minor = number->Minor;
            }
            courier->IsDigital = channel->IsDigital != 0;
            courier->LabelText = channel->Name;
        }
        break;
    case HistoryInput:
        if (Structures::HistorySourceInfo* input = entry->SourceInfo) {
            courier->SourceId = input->Source;
            courier->SourceType = settings.GetSourceType(input->Source);
            courier->Text = settings.GetSourceName(input->Source);
            courier->LabelText = settings.GetSourceLabel(input->Source);
        }
        break;
    case HistoryCEC:
        if (Structures::HistoryCECInfo* device = entry->CECInfo) {
            // The type is set to HDMI directly instead of being looked up from the source, as the
            // other cases do.
            courier->SourceType = VELK_SOURCE_TYPE_AV_HDMI;
            courier->SourceId = device->Source;
            courier->HasCecDevice = true;
            courier->CecLogicalAddress = device->Device;
            courier->Text = settings.GetSourceName(device->Source);
            courier->LabelText = device->Name;
        }
        break;
    default:
        break;
    }
    return courier;
}

}  // namespace ListForm
