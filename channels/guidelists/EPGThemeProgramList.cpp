/*
 * Lists the programmes of one theme across channels, reading them page by page from the theme
 * table in the settings object. Setting the theme writes the query into that table, loads the
 * first page and sizes the list. The data source then builds a courier for each index, and the row
 * adds the channel fields to what its base class already copies. Those fields travel with the row,
 * because neighbouring rows can belong to different channels and a recording has to be set up for
 * the row's own channel.
 */
#include "channels/guidelists/EPGThemeProgramList.h"

#include <algorithm>

#include "facade/ruziriv/DB_EPGThemeInfo.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/TimerRules.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

using MainApp::Settings;

constexpr int32_t NameLeft = 80;
constexpr int32_t NameRight = 220;
constexpr int32_t TitleRight = 450;
constexpr int32_t Gap = 10;
constexpr int32_t TimeFromRight = 98;

}  // namespace

EPGThemeProgramListItem::EPGThemeProgramListItem()
{
    OnSetBounds({0, 0, 620, 26});
    Focused_Bitmap = &Bitmaps::EPG_ThemeProgramFocus;
    Disabled_TextFont = Fonts::EPGListFont0;
    Default_TextFont = Fonts::EPGListFont0;
    Nonfocused_TextFont = Fonts::EPGListFont0;
    Focused_TextFont = Fonts::EPGListFont0;
    // Number and name are added here because the base class creates and styles only the date and
    // time labels.
    for (Views::Text* label : {NumberLabel.Get(), NameLabel.Get()}) {
        label->OnSetAutoSize(false);
        label->OnSetEllipsis(true);
        label->OnSetAlignH(Views::AlignLeft);
        label->OnSetAlignV(Views::AlignMiddle);
        Add(label);
    }
}

void EPGThemeProgramListItem::Refresh()
{
    GuideProgramItem::Refresh();
    const Kit::Point size = OnGetSize();
    // For the initial width of 620 the columns are number 12 to 80, name 80 to 220, title 230 to
    // 450, date 460 to 522 and time 522 to 620.
    NumberLabel->OnSetBounds({OnGetTextGap(), 0, NameLeft, size.Y});
    NameLabel->OnSetBounds({NameLeft, 0, NameRight, size.Y});
    PlaceCaption(NameRight + Gap, TitleRight);
    DateLabel->OnSetBounds({TitleRight + Gap, 0, size.X - TimeFromRight, size.Y});
    TimeLabel->OnSetBounds({size.X - TimeFromRight, 0, size.X, size.Y});
    FollowCaption();
    // FollowCaption restyles just the date and time, so the two channel labels copy the caption's
    // font and colour here.
    for (Views::Text* label : {NumberLabel.Get(), NameLabel.Get()}) {
        label->OnSetFont(Caption->OnGetFont());
        label->OnSetColor(Caption->OnGetColor());
    }
}

void EPGThemeProgramListItem::OnSetChannelName(Kit::String name)
{
    ChannelName = name;
    NameLabel->OnSetString(name);
}

// The base class checks items against this class in GetData and SetData. It must match what
// NewCourier makes, or the channel fields would be lost between rows.
const Kit::Class& EPGThemeProgramListItem::CourierClass()
{
    return EPGThemeProgramListCourier::ClassOf();
}

EPGProgramListCourier* EPGThemeProgramListItem::NewCourier()
{
    return Kit::New<EPGThemeProgramListCourier>();
}

// A null courier comes from the fall-back display and clears the channel fields and both labels,
// so a reused row shows nothing of its former channel.
void EPGThemeProgramListItem::ExtraFromCourier(EPGProgramListCourier* data)
{
    auto* courier = Kit::Cast<EPGThemeProgramListCourier>(data);
    ChannelMajor = courier ? courier->ChannelMajor : 0;
    ChannelMinor = courier ? courier->ChannelMinor : 0;
    MapId = courier ? courier->MapId : 0;
    TunerId = courier ? courier->TunerId : 0;
    NumberLabel->OnSetString(courier ? Settings().GetChannelNumberStr(true, ChannelMajor, ChannelMinor)
                                     : Kit::String());
    OnSetChannelName(courier ? courier->ChannelName : Kit::String());
}

void EPGThemeProgramListItem::ExtraToCourier(EPGProgramListCourier* data)
{
    auto* courier = Kit::Cast<EPGThemeProgramListCourier>(data);
    if (!courier)
        return;
    courier->ChannelMajor = ChannelMajor;
    courier->ChannelMinor = ChannelMinor;
    courier->ChannelName = ChannelName;
    courier->MapId = MapId;
    courier->TunerId = TunerId;
}

EPGThemeProgramList::EPGThemeProgramList()
{
    OnSetBounds({0, 0, 620, 228});
    OnSetItemClass(&EPGThemeProgramListItem::ClassOf());
}

void EPGThemeProgramList::OnSetTheme(Kit::String theme)
{
    Theme = theme;
    RuziRiv::Wrapper& settings = Settings();
    if (!settings.OnGetEPGThemeProgramList())
        settings.OnSetEPGThemeProgramList(Kit::New<RuziRiv::DB_EPGThemeInfo>());
    RuziRiv::DB_EPGThemeInfo* table = settings.OnGetEPGThemeProgramList();
    // The query fields must be complete before GetEventInfoByCount, which takes no arguments and
    // works from the table alone.
    table->StartTime = settings.GetCurrentTime();
    table->Theme = Theme;
    table->TunerId = settings.GetCurrentTunerId();
    table->ThemeOption = 0;
    table->GetEventInfoByCount();
    // Only the programmes read so far are items; the rest come page by page.
    const int32_t count = std::max(table->GetNumEvents(), 0);
    // With a page of 8, a count of 20 opens with 8 items and a count of 3 with 3. Param stays 0
    // because the theme couriers take their channel from the table entry, not from the data
    // source.
    ShowFirstPage(count, std::min(MaxItemNum, count), 0);
}

bool EPGThemeProgramList::HasMoreToRead()
{
    RuziRiv::DB_EPGThemeInfo* table = Settings().OnGetEPGThemeProgramList();
    return table && !table->EndReached;
}

void EPGThemeProgramList::UpdateThemebyPage()
{
    // The table may be missing or read to its end; past this test it exists and has more to give.
    if (!HasMoreToRead())
        return;
    RuziRiv::DB_EPGThemeInfo* table = Settings().OnGetEPGThemeProgramList();
    WithWaitingCircle([&] { table->GetEventInfoByPage(); });
    // Until the end is reached the item count is whole pages, so two pages of 8 make 16 items.
    // Once EndReached is set, the table's own count replaces it, so a partly filled last page adds
    // no empty rows.
    if (ListDataSource* source = OnGetDataSource())
        source->Num = table->EndReached ? std::max(table->GetNumEvents(), 0)
                                        : RuziRiv::DB_EPGThemeInfo::PageSize * table->PageCount;
}

// A row of another class leaves the timer settings and the dialog untouched. Otherwise source,
// channel and map are written to the settings object, and ChannelPreset tells the dialog that the
// channel has been chosen already.
void EPGThemeProgramList::BindTimer(Record::EPGRecordTimerDialog* dialog, GuideProgramItem* item)
{
    auto* row = Kit::Cast<EPGThemeProgramListItem>(item);
    if (!row)
        return;
    RuziRiv::Wrapper& settings = Settings();
    settings.OnSetTimerSource(Record::TimerSourceOfTuner(row->TunerId));
    settings.OnSetTimerChannel(Wrapper::UniteChannelNum(row->ChannelMajor, row->ChannelMinor));
    settings.OnSetTimerMapId(row->MapId);
    dialog->ChannelPreset = true;
}

Kit::XObject* ListDataSource::GetEPGThemeProgramItemData(int32_t index)
{
    auto* courier = Kit::New<EPGThemeProgramListCourier>();
    // The index is set ahead of the early returns, so even a courier without a programme knows its
    // position.
    courier->Index = index;
    RuziRiv::Wrapper& settings = Settings();
    RuziRiv::DB_EPGThemeInfo* table = settings.OnGetEPGThemeProgramList();
    if (!table || table->GetNumEvents() <= 0) {
        GuideProgramItem::FillNoInformation(courier);
        return courier;
    }
    RuziRiv::DB_EPGThemeData* program =
        index >= 0 && index < RuziRiv::DB_EPGThemeInfo::Capacity ? table->Events[index] : nullptr;
    // A missing entry returns a courier with the index alone, not the no-information texts, which
    // are kept for an empty table.
    if (!program)
        return courier;
    courier->ChannelMajor = program->ChannelMajor;
    courier->ChannelMinor = program->ChannelMinor;
    courier->ChannelName = program->ChannelName;
    // The theme table is read for one tuner on the antenna: its programmes
    // are received by that tuner on that medium.
    courier->TunerId = table->TunerId;
    courier->MapId = settings.OnGetAntCableIn();
    // The schedule lookup uses the tuner and map stored in the courier just above, so those two
    // must be assigned before this call.
    GuideProgramItem::FillProgram(courier, program, courier->TunerId, courier->MapId, program->ChannelMajor,
                                  program->ChannelMinor);
    return courier;
}

}  // namespace ListForm
