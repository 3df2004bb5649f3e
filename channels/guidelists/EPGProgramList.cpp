/*
 * Feeds the programme list of one channel from the guide table that the settings object holds, and
 * places the columns of its rows. Setting the channel loads the first page and sizes the list;
 * each later page extends the table and then the data source's count. Rows never read the table
 * themselves: the data source turns an index into a courier and takes the channel from its Param,
 * so table and Param must describe the same channel.
 */
#include "channels/guidelists/EPGProgramList.h"

#include <algorithm>

#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

using MainApp::Settings;

constexpr int32_t TitleRight = 365;
constexpr int32_t GapAfterTitle = 5;
constexpr int32_t TimeFromRight = 98;

}  // namespace

EPGProgramListItem::EPGProgramListItem()
{
    OnSetBounds({0, 0, 530, 26});
    Focused_Bitmap = &Bitmaps::EPG_ProgramButtonFocus;
    Disabled_TextFont = Fonts::EPGListFont0;
    Default_TextFont = Fonts::EPGListFont0;
    Nonfocused_TextFont = Fonts::EPGListFont0;
    Focused_TextFont = Fonts::EPGListFont0;
}

void EPGProgramListItem::Refresh()
{
    GuideProgramItem::Refresh();
    const Kit::Point size = OnGetSize();
    PlaceCaption(OnGetTextGap(), TitleRight);
    // For the initial width of 530 the date spans 370 to 432 and the time 432 to 530.
    DateLabel->OnSetBounds({TitleRight + GapAfterTitle, 0, size.X - TimeFromRight, size.Y});
    TimeLabel->OnSetBounds({size.X - TimeFromRight, 0, size.X, size.Y});
    FollowCaption();
}

RuziRiv::EPGEventsInfo_DB* GuideTable()
{
    RuziRiv::Wrapper& settings = Settings();
    if (!settings.OnGetEPGProgramList())
        settings.OnSetEPGProgramList(Kit::New<RuziRiv::EPGEventsInfo_DB>());
    return settings.OnGetEPGProgramList();
}

int32_t ChannelParam(Structures::VirtualChannel* channel)
{
    // Major 7, minor 1 gives 458753. Minor must stay below 65536, or it would carry into the major
    // half.
    return channel ? channel->Major * 65536 + channel->Minor : 0;
}

EPGProgramList::EPGProgramList()
{
    OnSetBounds({0, 0, 530, 228});
    OnSetItemClass(&EPGProgramListItem::ClassOf());
}

void EPGProgramList::OnSetm_channel(Structures::VirtualChannel* channel)
{
    m_channel = channel;
    RuziRiv::EPGEventsInfo_DB* table = GuideTable();
    // The read comes first because the count below is taken from what it left in the table.
    table->GetEventInfoByCount(channel, MaxItemNum);
    const int32_t count = std::max(table->GetNumEvents(), 0);
    ShowFirstPage(count, count, ChannelParam(channel));
}

bool EPGProgramList::HasMoreToRead()
{
    RuziRiv::EPGEventsInfo_DB* table = Settings().OnGetEPGProgramList();
    return table && !table->EndReached;
}

void EPGProgramList::UpdateEPGbyPage()
{
    // Passing this test also proves that the table exists, so it is used below without a null
    // check.
    if (!HasMoreToRead())
        return;
    RuziRiv::EPGEventsInfo_DB* table = Settings().OnGetEPGProgramList();
    WithWaitingCircle([&] { table->GetEventInfoByPage(m_channel); });
    if (ListDataSource* source = OnGetDataSource()) {
        // Raising Num is what lets the list reach the rows of the page just read.
        source->Num = std::max(table->GetNumEvents(), 0);
        source->Param = ChannelParam(m_channel);
    }
}

void FillFromGuideTable(EPGProgramListCourier* courier, int32_t index, int32_t major, int32_t minor)
{
    courier->Index = index;
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::EPGEventsInfo_DB* table = settings.OnGetEPGProgramList();
    if (!table || table->GetNumEvents() <= 0) {
        GuideProgramItem::FillNoInformation(courier);
        return;
    }
    Structures::EventInfo* program =
        index >= 0 && index < RuziRiv::EPGEventsInfo_DB::Capacity ? table->Events[index] : nullptr;
    // An index outside the table or an empty entry leaves a courier that carries just its index.
    if (!program)
        return;
    GuideProgramItem::FillProgram(courier, program, settings.GetCurrentTunerId(), settings.OnGetAntCableIn(), major,
                                  minor);
}

Kit::XObject* ListDataSource::GetEPGProgramItemData(int32_t index)
{
    // The list keeps its channel in Param, as major x 65536 + minor.
    auto* courier = Kit::New<EPGProgramListCourier>();
    // Undoes ChannelParam: 458753 splits into 7 and 1.
    FillFromGuideTable(courier, index, Param >> 16, Param & 0xFFFF);
    return courier;
}

}  // namespace ListForm
