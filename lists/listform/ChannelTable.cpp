/*
 * Gives the lists one way to load, read and tune from the channel table held by the settings
 * object. LoadMaster makes the table when needed and fills it; HasChannels, Record and TuneTo only
 * use one that exists. Indexes refer to the table loaded last, so an index kept across another
 * load may name a different channel.
 */
#include "lists/listform/ChannelTable.h"

#include "facade/ruziriv/Settings.h"

#include "kit/core/KeyCodes.h"
#include "lists/listform/OptionList.h"

namespace ListForm::ChannelTable {

namespace {

// The tuning mode that shows digital channels only.
constexpr int32_t DigitalOnlyTuning = 2;
constexpr int32_t Antenna = 0;

using MainApp::Settings;

}  // namespace

RuziRiv::ChannelListData* Ensure()
{
    RuziRiv::Wrapper* settings = &Settings();
    if (!settings->OnGetChannelList())
        settings->OnSetChannelList(Kit::New<RuziRiv::ChannelListData>(settings));
    return settings->OnGetChannelList();
}

RuziRiv::ChannelListData* Existing()
{
    return Settings().OnGetChannelList();
}

int32_t LoadMaster()
{
    RuziRiv::ChannelListData* table = Ensure();
    RuziRiv::Wrapper* settings = &Settings();
    // The filter needs both conditions: in the digital-only mode on any other input the table is
    // loaded unfiltered.
    table->LoadMasterChannelTable(settings->OnGetChannelTuningMode() == DigitalOnlyTuning &&
                                  settings->OnGetAntCableIn() == Antenna);
    return table->GetNumChannels();
}

bool HasChannels()
{
    RuziRiv::ChannelListData* table = Existing();
    return table && table->GetNumChannels() > 0;
}

RuziRiv::ChannelData* Record(int32_t index)
{
    // The count is checked against the array's size as well, since it alone does not prove that a
    // slot exists.
    RuziRiv::ChannelListData* table = Existing();
    // Slots past the count may still hold a longer table loaded earlier.
    if (!table || index < 0 || index >= table->GetNumChannels() || index >= RuziRiv::ChannelListData::Capacity)
        return nullptr;
    return table->Entries[index];
}

int32_t ShownMinor(const RuziRiv::ChannelData& record)
{
    // RingIndex 0 with Minor 3 shows 0, while RingIndex -1 shows 3.
    return record.RingIndex >= 0 ? record.RingIndex : record.Minor;
}

Kit::String NumberText(bool isDigital, int32_t major, int32_t minor)
{
    return Settings().GetChannelNumberStr(isDigital, major, minor);
}

void TuneTo(int32_t index)
{
    RuziRiv::ChannelData* record = Record(index);
    if (!record)
        return;
    RuziRiv::Wrapper* settings = &Settings();
    Structures::VirtualChannel* current = settings->GetCurrentChannel();
    // Compares the raw minor, the number SetChannel gets, not the one shown. Without this test,
    // resting on the watched channel would tune it again.
    if (current && current->Major == record->Major && current->Minor == record->Minor)
        return;
    settings->SetChannel(record->Major, record->Minor, true, false);
}

void SetUpTuneTimer(Core::Timer* timer, Kit::SlotValue trigger)
{
    timer->OnSetBegin(TuneDelay);
    timer->OnSetPeriod(0);
    timer->OnTrigger = trigger;
}

void SetUpList(ListClass* list, Kit::Point size, const Kit::Class& row, int32_t rows, Forms::ImageIndicator* up,
               Forms::ImageIndicator* down)
{
    list->OnSetBounds({0, 0, size.X, size.Y});
    list->OnSetItemClass(&row);
    list->MaxItemNum = rows;
    list->OnSetItemXOffset(20);
    list->OnSetPageUpKey(Core::KEY_PREVIOUS);
    list->OnSetPageDownKey(Core::KEY_NEXT);
    SetUpArrows(list, up, down);
}

}  // namespace ListForm::ChannelTable
