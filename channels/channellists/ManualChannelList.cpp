/*
 * Shows the channels of a manual scan. OnSetPhysicalChannel loads the table for one RF channel,
 * while LoadScanedChannels takes the table as it stands, and both end in ShowCount, which passes
 * the count to the list and its data source. The rows are filled from the table by index, so the
 * table has to be loaded before the count is shown.
 */
#include "channels/channellists/ManualChannelList.h"

#include <algorithm>

#include "channels/channellists/ManualChannelItem.h"
#include "lists/listform/ChannelTable.h"
#include "lists/listform/OptionList.h"

namespace ListForm {

ManualChannelList::ManualChannelList()
{
    // The height of 125 is five rows of 25, the row height set in ManualChannelItem.cpp.
    ChannelTable::SetUpList(this, {400, 125}, ManualChannelItem::ClassOf(), 5, UpArrow, DownArrow);
}

void ManualChannelList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

void ManualChannelList::OnSetPhysicalChannel(int32_t rf)
{
    PhysicalChannel = rf;
    RuziRiv::ChannelListData* table = ChannelTable::Ensure();
    table->LoadSingleChannelTable(rf);
    ShowCount(std::max(table->GetNumChannels(), 0), true);
}

void ManualChannelList::LoadScanedChannels()
{
    RuziRiv::ChannelListData* table = ChannelTable::Existing();
    const int32_t count = table ? table->GetNumChannels() : 0;
    // A missing table or a negative count shows as 0. Passing false means that no data source is
    // created if the list has none yet.
    ShowCount(count < 1 ? 0 : count, false);
}

void ManualChannelList::ShowCount(int32_t count, bool makeSource)
{
    // The list gets no more rows than MaxItemNum, while the source keeps the full count for
    // scrolling: with a maximum of 5, 12 channels give 5 rows and a Num of 12.
    OnSetItemNum(std::min(MaxItemNum, count));
    if (ListDataSource* source = OnGetDataSource()) {
        source->Num = count;
        Reload();
    } else if (makeSource) {
        auto* fresh = Kit::New<ListDataSource>();
        OnSetDataSource(fresh);
        fresh->Num = count;
    }
}

Kit::XObject* ListDataSource::GetManualChannelItemData(int32_t index)
{
    return ChannelTable::MakeRow<ManualChannelCourier>(
        index,
        [](ManualChannelCourier& row) {
            row.Major = 2;
            row.Minor = 0;
            row.IsDigital = true;
            row.IsNew = true;
            row.IsScaned = true;
            row.SignalStrength = 70;
        },
        [](ManualChannelCourier& row, const RuziRiv::ChannelData& record) {
            row.Major = record.Major;
            row.Minor = ChannelTable::ShownMinor(record);
            row.IsDigital = record.IsDigital;
            row.IsNew = record.New;
            row.Text = record.Name;
            row.IsScaned = record.Scanned;
            // A negative reading wraps to a very large number, -1 to 4294967295, and
            // ManualChannelItem::OnSetSignalStrength casts it back to signed before choosing the
            // gauge's frame.
            row.SignalStrength = static_cast<uint32_t>(record.ScanValue);
        });
}

}  // namespace ListForm
