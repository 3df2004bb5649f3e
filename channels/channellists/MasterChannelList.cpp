/*
 * Fills the scan result list through the shared ChannelTable helpers and tunes with a delay. A
 * focus move reaches DoFocus, which restarts TuneTimer; when the timer fires, TuneToChannel hands
 * the focused row's Index to ChannelTable::TuneTo.
 */
#include "channels/channellists/MasterChannelList.h"

#include "channels/channellists/ChannelItem.h"
#include "lists/listform/ChannelTable.h"
#include "lists/listform/OptionList.h"

namespace ListForm {

MasterChannelList::MasterChannelList()
{
    ChannelTable::SetUpList(this, {360, 176}, ChannelItem::ClassOf(), 8, UpArrow, DownArrow);
    OnFocusOption = Kit::SlotOf(this, &MasterChannelList::DoFocus);
    ChannelTable::SetUpTuneTimer(TuneTimer, Kit::SlotOf(this, &MasterChannelList::TuneToChannel));
}

void MasterChannelList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Reads OnExit at this moment, so the owner has to set it before Initialize runs.
    OnActivateOption = OnExit;
    ListClass::Initialize(parameter);
}

void MasterChannelList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

void MasterChannelList::Close()
{
    TuneTimer->OnSetEnabled(false);
    ListClass::Close();
}

int32_t MasterChannelList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return ChannelTable::LoadMaster();
}

void MasterChannelList::DoFocus(Kit::XObject*)
{
    TuneTimer->Restart();
}

void MasterChannelList::TuneToChannel(Kit::XObject*)
{
    // If the focused control is not a ChannelItem, the tick tunes nothing.
    if (auto* row = Kit::Cast<ChannelItem>(GetFocusedCtrl()))
        ChannelTable::TuneTo(row->Index);
}

Kit::XObject* ListDataSource::GetMasterChannelItemData(int32_t index)
{
    return ChannelTable::MakeRow<ChannelCourier>(
        index,
        [](ChannelCourier& row) {
            // This function gets no record, so the row takes fixed values.
            row.IsDigital = true;
            row.IsSkip = false;
            row.Major = 2;
            row.Minor = 0;
            row.PhysicalChNum = 2;
        },
        [](ChannelCourier& row, const RuziRiv::ChannelData& record) {
            row.Major = record.Major;
            row.Minor = ChannelTable::ShownMinor(record);
            // A StatusFlag of 0 marks the channel as skipped; other values do not.
            row.IsSkip = record.StatusFlag == 0;
            row.IsDigital = record.IsDigital;
            row.PhysicalChNum = record.InfoWord;
            row.Text = record.Name;
        });
}

}  // namespace ListForm
