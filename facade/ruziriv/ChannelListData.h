#pragma once

#include "core/structures/ChannelData.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Core {
class Event;
}

namespace RuziRiv {

class Wrapper;

// One row of a channel list: the channel as the middleware describes it,
// with what the single-channel scan and the favourite lists add.
class ChannelData : public Structures::ChannelData {
    KIT_CLASS(RuziRiv, ChannelData, Structures::ChannelData)
public:
    bool Scanned = false;
    bool New = false;
    bool IsCable = true;
    int32_t SourceId = 0;
    int32_t SourceType = 0;
    int32_t RingIndex = -1;
    Kit::String Label;
};

// The table behind the channel lists: the master list (locks, logos,
// options), the guide and channel-browser lists, the timer channel choice,
// the virtual channels of one physical channel with the results of a single
// scan over it, and the favourite lists. A screen loads it with one of the
// loads and then reads Entries by index below Count.
class ChannelListData : public Kit::XObject {
    KIT_CLASS(RuziRiv, ChannelListData, Kit::XObject)
public:
    static constexpr int32_t Capacity = 4096;
    enum : int32_t { MasterTable = 1, FavoritesTable = 2, GuideTable = 3 };

    // Reads channels and inputs through `settings`, or through the program's
    // settings object (MainApp::Wrapper) when it is null.
    explicit ChannelListData(Wrapper* settings = nullptr);

    int32_t GetNumChannels() { return Count; }
    int32_t GetTableType() { return TableType; }
    // The first entry in use that holds the channel; -1 when none does.
    int32_t GetChannelIndexInTable(int32_t major, int32_t minor);

    // Every channel of the map, with name, flags, lock and the record's info
    // word. `filtered` adds the middleware's ring filter (the lists ask for it
    // in the digital-only tuning mode on the antenna).
    void LoadMasterChannelTable(bool filtered);
    // The channels of the guide ring, with name, flags and lock.
    void LoadGuideChannelTable(bool filtered);
    // The guide ring of another map: `source` and `map` take the place of the
    // current ones; entries hold only the channel numbers.
    void LoadTimerChannelTable(int32_t source, int32_t map);
    // The visible virtual channels of one physical channel (at most 200).
    // Answers 1.
    int32_t LoadSingleChannelTable(int32_t physical);
    // Rebuilds the table from a single-scan progress event (other events only
    // empty it) and counts what the scan found. Answers this table.
    ChannelListData* HandleSingleScanEvent(Core::Event* event);
    // A favourite ring of channels, shown for the current input.
    void LoadFavoritesChannels(int32_t ring);
    // A favourite ring of inputs.
    void LoadFavoritesChannels0(int32_t ring);
    // Traces every entry in use.
    void DumpChannels();

    Kit::RefList<ChannelData> Entries {this, Capacity};
    int32_t ScanInfo = 0;
    int32_t Count = 0;
    int32_t AnalogCount = 0;
    int32_t DigitalCount = 0;
    int32_t StrongCount = 0;
    int32_t TableType = 0;
    int32_t NewCount = 0;

    Kit::Ref<Wrapper> Settings {this};

private:
    // Walks a channel ring from its start until the middleware reports the
    // end or fails, or the table is full.
    template <class Visit>
    void WalkRing(int32_t source, int32_t map, int32_t ring, int32_t kind, Visit visit);
    void LoadRing(int32_t tableType, int32_t kind, bool withInfoWord);
    // An entry of the master, guide or single-channel tables, read from the
    // channel record and the lock query; null when the record says hidden
    // and `skipHidden` is set.
    ChannelData* ReadEntry(int32_t major, int32_t minor, bool withInfoWord, bool skipHidden);
    // Adds an entry after those in use; false when the table is full.
    bool Append(ChannelData* entry);
    // Empties the slots in use and the scan counters.
    void Clear();
};

}  // namespace RuziRiv
