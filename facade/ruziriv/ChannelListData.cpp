/*
 * Fills one fixed-size table with channel or input rows from the middleware. The channel-ring
 * loads share a walk that asks for the channel after the last one and hands it to a visitor, which
 * builds and appends a row; where a load wants names and flags, they come from the settings
 * object's channel records. For a single scan, the virtual channels already known are loaded
 * first, and progress events are then compared with the rows still in the slots. Count marks the
 * end of the valid rows.
 */
#include "facade/ruziriv/ChannelListData.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/RecordData.h"
#include "facade/ruziriv/Wrapper.h"
#include "platform/chip/Bkni.h"
#include "platform/velk/Velk.h"

#include <algorithm>
#include <string>

namespace RuziRiv {

namespace {

// Ring kinds of the middleware's next-channel walk: every channel of the map
// (master) or the channels of the ring (guide), each also with the filter
// bit.
constexpr int32_t MasterRing = 4;
// The filter bit is 16: 4 + 16 gives 20, and 5 + 16 gives 21 for the guide ring.
constexpr int32_t FilteredMasterRing = 20;
constexpr int32_t GuideRing = 5;
constexpr int32_t FilteredGuideRing = 21;
// The ring the channel keys visit.
constexpr int32_t ChannelRing = 0;
// A scan value above this is a strong signal.
constexpr uint32_t StrongScanValue = 59;

bool IsChannel(const ChannelData* entry, int32_t major, int32_t minor)
{
    // An empty slot matches no channel, so callers may pass table slots unchecked.
    return entry && entry->Major == major && entry->Minor == minor;
}

// The virtual channels of a physical channel, copied out of the middleware's
// list, which is released at once. A failed query or a count outside 0..200
// is limited to what the holder keeps.
int32_t ReadVirtualChannels(int32_t physical, VirtualChannels& channels)
{
    VelkChannel* list = nullptr;
    int32_t count = 0;
    if (VELK_GetVirtualChannels(physical, &list, &count) != VELK_OK || !list)
        count = 0;
    count = std::clamp(count, 0, VirtualChannels::MaxFilled);
    for (int32_t i = 0; i < count; ++i) {
        channels.Majors[i] = list[i].Major;
        channels.Minors[i] = list[i].Minor;
    }
    BKNI_Free(list);
    return count;
}

}  // namespace

ChannelListData::ChannelListData(Wrapper* settings)
{
    Settings = &SettingsOr(settings);
}

int32_t ChannelListData::GetChannelIndexInTable(int32_t major, int32_t minor)
{
    for (int32_t i = 0; i < Count; ++i)
        if (IsChannel(Entries[i], major, minor))
            return i;
    return -1;
}

bool ChannelListData::Append(ChannelData* entry)
{
    if (Count >= Capacity)
        return false;
    Entries.Set(Count++, entry);
    return true;
}

void ChannelListData::Clear()
{
    // Empties the slots below Count. Slots past it can still hold rows of an earlier, longer
    // table, because some loads just reset Count, so readers must stop at Count.
    for (int32_t i = 0; i < Count; ++i)
        Entries.Set(i, nullptr);
    Count = 0;
    AnalogCount = 0;
    DigitalCount = 0;
    StrongCount = 0;
    NewCount = 0;
}

template <class Visit>
void ChannelListData::WalkRing(int32_t source, int32_t map, int32_t ring, int32_t kind, Visit visit)
{
    VelkChannel at {-1, -1};
    // The capacity test works because the visitors append a row per channel and so move Count on.
    // A visitor that skipped channels would leave the end of the walk to the middleware alone.
    while (Count < Capacity) {
        VelkChannel next {-1, -1};
        if (VELK_GetNextChannel(source, map, ring, at.Major, at.Minor, &next, kind, 0, 0) != VELK_OK)
            return;
        visit(next);
        at = next;
    }
}

ChannelData* ChannelListData::ReadEntry(int32_t major, int32_t minor, bool withInfoWord, bool skipHidden)
{
    auto* entry = Kit::New<ChannelData>();
    entry->Major = major;
    entry->Minor = minor;
    entry->RingIndex = -1;
    Structures::ChannelData* record = Settings->GetChannelInfo(major, minor);
    if (!record) {
        // Nothing known about the channel: a neutral row, never the values
        // of the channel read before it.
        entry->IsDigital = minor != 0;
        // Without a record the minor number decides: 7-0 counts as analogue, 7-1 as digital. This
        // return comes before the hidden test, so an unknown channel is listed even when hidden
        // ones are skipped.
        return entry;
    }
    if (skipHidden && record->Hidden)
        return nullptr;
    entry->Name = record->Name;
    entry->StatusFlag = record->StatusFlag;
    entry->IsDigital = record->IsDigital;
    if (withInfoWord)
        entry->InfoWord = record->InfoWord;
    int8_t lock = 0;
    if (VELK_GetChannelLock(major, minor, &lock) == VELK_OK)
        entry->Locked = record->Locked;
    return entry;
}

void ChannelListData::LoadRing(int32_t tableType, int32_t kind, bool withInfoWord)
{
    TableType = tableType;
    // Resets Count without emptying the slots; the walk then overwrites them from index 0.
    Count = 0;
    WalkRing(-1, -1, ChannelRing, kind,
             [&](const VelkChannel& channel) { Append(ReadEntry(channel.Major, channel.Minor, withInfoWord, false)); });
}

void ChannelListData::LoadMasterChannelTable(bool filtered)
{
    LoadRing(MasterTable, filtered ? FilteredMasterRing : MasterRing, true);
}

void ChannelListData::LoadGuideChannelTable(bool filtered)
{
    LoadRing(GuideTable, filtered ? FilteredGuideRing : GuideRing, false);
}

void ChannelListData::LoadTimerChannelTable(int32_t source, int32_t map)
{
    TableType = GuideTable;
    Count = 0;
    WalkRing(source, map, ChannelRing, FilteredGuideRing, [&](const VelkChannel& channel) {
        // Beyond the two numbers the row keeps its defaults, such as IsCable true and RingIndex
        // -1, so a screen cannot take a name or lock from it.
        auto* entry = Kit::New<ChannelData>();
        entry->Major = channel.Major;
        entry->Minor = channel.Minor;
        Append(entry);
    });
}

int32_t ChannelListData::LoadSingleChannelTable(int32_t physical)
{
    Clear();
    Kit::Pin<VirtualChannels> channels = Kit::New<VirtualChannels>();
    const int32_t count = ReadVirtualChannels(physical, *channels);
    // ReadEntry answers null for a hidden channel, which is then left out, so a row's index can be
    // lower than its place in the middleware's list.
    for (int32_t i = 0; i < count; ++i)
        if (ChannelData* entry = ReadEntry(channels->Majors[i], channels->Minors[i], false, true))
            Append(entry);
    return 1;
}

ChannelListData* ChannelListData::HandleSingleScanEvent(Core::Event* event)
{
    NewCount = 0;
    // Just Count is reset, not the slots: the test for new channels below needs the old rows.
    // Calling Clear here would make known channels look new.
    Count = 0;
    auto* scan = Kit::Cast<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>(event);
    if (!scan)
        return this;
    ScanInfo = scan->ScanWord2;
    // Keeps the event's own count within the size of its channel array, and a negative count at
    // zero.
    const int32_t found = std::clamp(scan->Count, 0, scan->Channels.Count());
    for (int32_t n = 0; n < found; ++n) {
        const Structures::VirtualChannel* channel = scan->Channels[n];
        if (!channel)
            continue;
        Structures::ChannelData* record = Settings->GetChannelInfo(channel->Major, channel->Minor);
        if (!record || record->Hidden)
            continue;
        auto* entry = Kit::New<ChannelData>();
        entry->ScanValue = scan->ScanWord1;
        entry->ScanChannel = static_cast<uint32_t>(scan->ScanChannel);
        entry->IsDigital = channel->Minor != 0;
        entry->Major = channel->Major;
        entry->Minor = channel->Minor;
        entry->Scanned = true;
        entry->Name = record->Name;
        entry->New = true;
        ++(entry->IsDigital ? DigitalCount : AnalogCount);
        // The limit itself is not strong: 59 is left out, 60 is counted.
        if (static_cast<uint32_t>(entry->ScanValue) > StrongScanValue)
            ++StrongCount;
        // The slots still hold the table shown before the scan, up to the
        // first empty one, except those this scan has already replaced.
        for (int32_t i = 0; i < Capacity && Entries[i]; ++i) {
            // With 5-1 and 5-2 in the slots and an event bringing 5-1 and 7-1, 5-1 matches and
            // loses its New mark, while 7-1 reaches the first empty slot unmatched, so NewCount
            // becomes 1.
            if (IsChannel(Entries[i], entry->Major, entry->Minor)) {
                entry->New = false;
                break;
            }
        }
        if (entry->New)
            ++NewCount;
        Append(entry);
    }
    return this;
}

void ChannelListData::LoadFavoritesChannels(int32_t ring)
{
    Clear();
    TableType = FavoritesTable;
    Kit::Trace("load channels for selected favorite");
    const int32_t source = Settings->GetCurrentSource(0);
    const int32_t sourceType = Settings->GetSourceType(source);
    const bool cable = Settings->OnGetAntCableIn() == 1;
    int32_t inRing = 0;
    // An empty or failed ring leaves an empty table that is already marked as a favourites table.
    if (VELK_GetNumChannelsInRing(ring, &inRing) != VELK_OK || inRing <= 0)
        return;
    WalkRing(-1, -1, ring, MasterRing, [&](const VelkChannel& channel) {
        auto* entry = Kit::New<ChannelData>();
        entry->SourceId = source;
        entry->Major = channel.Major;
        entry->Minor = channel.Minor;
        entry->SourceType = sourceType;
        entry->IsCable = cable;
        entry->RingIndex = -1;
        Structures::ChannelData* record = Settings->GetChannelInfo(channel.Major, channel.Minor);
        // On a tuner input the name is the channel's own, and stays unset without a record; on
        // other inputs the row shows the input's name and label instead.
        if (::Wrapper::Wrapper::IsTunerType(sourceType)) {
            if (record)
                entry->Name = record->Name;
        } else {
            entry->Name = Settings->GetSourceName(source);
            entry->Label = Settings->GetSourceLabel(source);
        }
        entry->StatusFlag = record ? record->StatusFlag : 1;
        entry->IsDigital = record ? record->IsDigital : channel.Minor != 0;
        Append(entry);
    });
}

void ChannelListData::LoadFavoritesChannels0(int32_t ring)
{
    Clear();
    TableType = FavoritesTable;
    Kit::Trace("load channels for selected favorite");
    const bool cable = Settings->OnGetAntCableIn() == 1;
    int32_t inRing = 0;
    if (VELK_GetNumSourcesInRing(ring, &inRing) != VELK_OK || inRing <= 0)
        return;
    // Walks inputs rather than channels: -1 asks for the first, and each answer becomes the
    // starting point of the next query. Major and Minor are not set in these rows.
    int32_t source = -1;
    while (Count < Capacity) {
        int32_t next = -1;
        if (VELK_GetNextSource(ring, source, &next) != VELK_OK)
            return;
        auto* entry = Kit::New<ChannelData>();
        entry->SourceId = next;
        entry->SourceType = Settings->GetSourceType(next);
        entry->Name = Settings->GetSourceName(next);
        entry->Label = Settings->GetSourceLabel(next);
        entry->IsCable = cable;
        entry->RingIndex = -1;
        Append(entry);
        source = next;
    }
}

void ChannelListData::DumpChannels()
{
    for (int32_t i = 0; i < Count; ++i) {
        const ChannelData* entry = Entries[i];
        if (!entry)
            continue;
        auto line = [i](const char* field, int32_t value) {
            Kit::Trace("ChannelArray[" + std::to_string(i) + "]." + field + " = " + std::to_string(value));
        };
        line("SourceId", entry->SourceId);
        line("Major", entry->Major);
        line("Minor", entry->Minor);
        line("SourceType", entry->SourceType);
        line("CableChannel", entry->IsCable ? 1 : 0);
    }
}

}  // namespace RuziRiv
