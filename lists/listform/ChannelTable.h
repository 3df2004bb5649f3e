#pragma once

#include <cstdint>

#include "facade/ruziriv/Wrapper.h"
#include "kit/forms/ImageIndicator.h"
#include "kit/runtime/Timer.h"
#include "lists/listform/ListClass.h"

// What the channel lists (and the guide's and the channel browser's channel
// lists) share of the settings object's channel table: it is one table for
// all of them, and the table loaded last is the one every list reads, so
// each list loads before it counts.
namespace ListForm::ChannelTable {

// How long the focus must rest on a row before the list tunes its channel.
inline constexpr int32_t TuneDelay = 1500;
// The ring channel up/down visits.
inline constexpr int32_t ChannelRing = 0;

// The settings object's table, made when it has none.
RuziRiv::ChannelListData* Ensure();
// The settings object's table; null when none was made yet.
RuziRiv::ChannelListData* Existing();
// Reloads the master table, with the middleware's digital-only filter in the
// digital-only tuning mode on the antenna, and answers its count.
int32_t LoadMaster();
// True when a table exists and holds at least one channel.
bool HasChannels();
// The record at `index` of the table in use; null without a table, outside
// the channels in use or for an empty slot.
RuziRiv::ChannelData* Record(int32_t index);
// The minor number a row shows: the substitute minor when it is 0 or more.
int32_t ShownMinor(const RuziRiv::ChannelData& record);
// The channel-number text of a row: "---", "7-0", "7" or "7-1".
Kit::String NumberText(bool isDigital, int32_t major, int32_t minor);
// Tunes the channel of the record at `index` (its raw minor), unless there is
// no such record or it is the channel being watched; the channel left is not
// remembered as the last channel.
void TuneTo(int32_t index);
// A one-shot timer of TuneDelay that runs `trigger`.
void SetUpTuneTimer(Core::Timer* timer, Kit::SlotValue trigger);
// What every channel list sets up alike: its size, its rows (`rows` on
// screen of class `row`, 20 pixels in), the page keys 39 and 40, and the
// option lists' arrows.
void SetUpList(ListClass* list, Kit::Point size, const Kit::Class& row, int32_t rows, Forms::ImageIndicator* up,
               Forms::ImageIndicator* down);

// The courier of the row at `index`: `sample` fills the sample row of a list
// without channels, `fill` the row of a record; an empty slot leaves the
// courier as made, with only its Index.
template <class Courier, class Sample, class Fill>
Courier* MakeRow(int32_t index, Sample sample, Fill fill)
{
    auto* courier = Kit::New<Courier>();
    courier->Index = index;
    if (!HasChannels())
        sample(*courier);
    else if (const RuziRiv::ChannelData* record = Record(index))
        fill(*courier, *record);
    return courier;
}

}  // namespace ListForm::ChannelTable
