#pragma once

#include <cstdint>

#include "channels/guidelists/GuideProgramItem.h"
#include "channels/guidelists/PagedProgramList.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"

namespace ListForm {

// A row of the guide's programme list: title, date, start time and the
// recording-type icon.
class EPGProgramListItem : public GuideProgramItem {
    KIT_CLASS(ListForm, EPGProgramListItem, GuideProgramItem)
public:
    EPGProgramListItem();

    // Title from x 12 to 365, the date after it, the time from 98 pixels
    // before the right edge, the icon 32 pixels before it.
    void Refresh() override;
};

// The programmes of one channel (m_channel) from now on, read from the
// settings object's guide table in pages of 8.
class EPGProgramList : public PagedProgramList {
    KIT_CLASS(ListForm, EPGProgramList, PagedProgramList)
public:
    EPGProgramList();

    Structures::VirtualChannel* OnGetm_channel() { return m_channel; }
    // Loads the first page of the channel's programmes and focuses the
    // first row.
    void OnSetm_channel(Structures::VirtualChannel* channel);
    // Reads the next page of the channel's programmes, with the guide's
    // waiting circle shown meanwhile.
    void UpdateEPGbyPage();

    Kit::Ref<Structures::VirtualChannel> m_channel {this};

protected:
    bool HasMoreToRead() override;
    void LoadNextPage() override { UpdateEPGbyPage(); }
};

// The settings object's guide table, made on first use.
RuziRiv::EPGEventsInfo_DB* GuideTable();

// The data source's Param for a channel: major x 65536 + minor.
int32_t ChannelParam(Structures::VirtualChannel* channel);

// A programme item of the settings object's guide table: Index, the
// fall-back texts when there is no table or it holds nothing, the courier
// unchanged when the entry is missing, else the programme and its schedule
// entry on the current tuner and medium and that channel.
void FillFromGuideTable(EPGProgramListCourier* courier, int32_t index, int32_t major, int32_t minor);

}  // namespace ListForm
