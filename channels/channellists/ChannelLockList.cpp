/*
 * Shows the master channel table as rows that can be locked, and carries each change to the table
 * record and, through the facade, to the middleware. GetItemsNum loads the table, and the data
 * source turns its records into couriers for the rows. A single lock updates its row in place,
 * while locking all rewrites the records and then reloads the list.
 */
#include "channels/channellists/ChannelLockList.h"

#include "channels/channellists/ChannelLockItem.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "lists/listform/ChannelTable.h"
#include "lists/listform/OptionList.h"

namespace ListForm {

ChannelLockList::ChannelLockList()
{
    ChannelTable::SetUpList(this, {290, 216}, ChannelLockItem::ClassOf(), 8, UpArrow, DownArrow);
    OnActivateOption = Kit::SlotOf(this, &ChannelLockList::DoChannelLock);
}

void ChannelLockList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

int32_t ChannelLockList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return ChannelTable::LoadMaster();
}

void ChannelLockList::DoChannelLock(Kit::XObject* sender)
{
    auto* row = Kit::Cast<ChannelLockItem>(sender);
    RuziRiv::ChannelData* record = row ? ChannelTable::Record(row->Index) : nullptr;
    if (record) {
        // The row flips first and its new state feeds the other two: an unlocked row becomes
        // locked, the record gets 1 and the facade gets true.
        row->OnSetIsLocked(!row->IsLocked);
        record->Locked = row->IsLocked ? 1 : 0;
        // The channel is named by the record's own Minor, since the row holds the one ShownMinor
        // returned for display.
        MainApp::Facade().SetChannelLock(Kit::New<Structures::VirtualChannel>(record->Major, record->Minor),
                                         row->IsLocked);
    }
    Kit::Signal(FocusMove, this);
}

void ChannelLockList::LockAllChannels(bool lock)
{
    // Has to come before the loop, which uses the table pointer without testing it.
    if (!ChannelTable::HasChannels())
        return;
    RuziRiv::ChannelListData* table = ChannelTable::Existing();
    for (int32_t index = 0; index < table->GetNumChannels(); ++index)
        if (RuziRiv::ChannelData* record = ChannelTable::Record(index))
            record->Locked = lock ? 1 : 0;
    // The channel {-1, -1} stands for every channel of the map.
    MainApp::Facade().SetChannelLock(Kit::New<Structures::VirtualChannel>(-1, -1), lock);
    // The rows hold copies of the record values, so they need refilling to show the new locks.
    Reload();
}

Kit::XObject* ListDataSource::GetChannelLockItemData(int32_t index)
{
    return ChannelTable::MakeRow<ChannelLockCourier>(
        index,
        [](ChannelLockCourier& row) {
            row.Major = 2;
            row.Minor = 0;
            row.IsDigital = true;
            row.IsLocked = false;
        },
        [](ChannelLockCourier& row, const RuziRiv::ChannelData& record) {
            row.Major = record.Major;
            row.Minor = ChannelTable::ShownMinor(record);
            row.IsLocked = record.Locked != 0;
            row.IsDigital = record.IsDigital;
            row.Text = record.Name;
        });
}

}  // namespace ListForm
