/*
 * Lists the ids of all programmes of one theme with a single database call, then reads the
 * programmes themselves page by page. The first load fills ProgramIds, NumEvents and page one;
 * every later page call takes its place in the id list from PageCount, so a first load has to come
 * before it.
 */
#include "facade/ruziriv/DB_EPGThemeInfo.h"

#include "facade/ruziriv/RecordFill.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/wrapper/AnsiText.h"

#include <algorithm>

namespace RuziRiv {

static_assert(DB_EPGThemeInfo::Capacity <= DB_MAX_THEME_PROGRAMS);
// ProgramIds is copied out of this id buffer, so the two checks together keep the copy within both
// arrays.
static_assert(ThemeProgramIds::Capacity == DB_MAX_THEME_PROGRAMS);

// Entry i belongs to ProgramIds[i]. An id whose programme cannot be read leaves a null entry
// instead of moving the later ones up, and NumEvents still counts it, so readers of Events have to
// expect nulls.
void DB_EPGThemeInfo::ReadPrograms(int32_t first, int32_t count)
{
    const ::Wrapper::AnsiText<ThemeLength + 1> theme(Theme);
    Wrapper& settings = SettingsOr(Settings);
    for (int32_t i = first; i < first + count && i < Capacity; ++i) {
        DbThemeProgram program {};
        if (DB_Get_Theme_Program_Info(ProgramIds[i], theme.Get(), &program) != DB_OK) {
            Events.Set(i, nullptr);
            continue;
        }
        auto* entry = Kit::New<DB_EPGThemeData>();
        RecordFill::FromNetworkSeconds(*entry->Start, program.Program.Start);
        RecordFill::FromProgram(*entry, program.Program);
        entry->ChannelMajor = program.ChannelMajor;
        entry->ChannelMinor = program.ChannelMinor;
        // A channel no longer in the channel list keeps an empty name.
        if (Structures::ChannelData* channel = settings.GetChannelInfo(program.ChannelMajor, program.ChannelMinor))
            entry->ChannelName = channel->Name;
        entry->ThemeText1 = ::Wrapper::TextOfField(program.Theme);
        entry->ThemeText2 = ::Wrapper::TextOfField(program.Text2);
        entry->ThemeText3 = ::Wrapper::TextOfField(program.Text3);
        entry->ThemeWord1 = program.Word1;
        entry->ThemeWord2 = program.Word2;
        Events.Set(i, entry);
    }
}

void DB_EPGThemeInfo::GetEventInfoByCount()
{
    for (int32_t i = 0; i < NumEvents && i < Capacity; ++i)
        Events.Set(i, nullptr);
    NumEvents = 0;
    EndReached = false;
    PageCount = 0;

    const ::Wrapper::AnsiText<ThemeLength + 1> theme(Theme);
    auto* ids = Kit::New<ThemeProgramIds>();
    int32_t count = 0;
    if (DB_Get_All_Theme_Counts(theme.Get(), TunerId, 0, RecordFill::CalendarSeconds(StartTime), &count, ids->Ids,
                                ThemeOption) != DB_OK)
        count = 0;
    // The database may count more programmes than the id list holds; only
    // the ids held can be read.
    NumEvents = std::clamp(count, 0, Capacity);
    std::copy(ids->Ids, ids->Ids + NumEvents, ProgramIds);

    ReadPrograms(0, std::min(NumEvents, PageSize));
    PageCount = 1;
    EndReached = NumEvents <= PageSize;
}

void DB_EPGThemeInfo::GetEventInfoByPage()
{
    const int32_t page = PageCount;
    // With 20 ids, page 1 finds 12 remaining and reads entries 8 to 15; page 2 finds 4, sets
    // EndReached and reads 16 to 19.
    const int32_t remaining = NumEvents - PageSize * page;
    if (remaining <= PageSize)
        EndReached = true;
    if (remaining > 0)
        ReadPrograms(PageSize * page, std::min(remaining, PageSize));
    PageCount = page + 1;
}

}  // namespace RuziRiv
