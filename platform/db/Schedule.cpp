/*
 * Keeps the recording schedule and the timer slots in the database and answers guide queries from
 * the simulated line-up. Schedule entries are written by one insert and by field updates addressed
 * by timer id. They are read back through a shared column list and ReadShow, which adds captions
 * and rating from the guide. A caller walks the list by passing the start and key of one show to
 * the query for the next. The programme and theme functions read only Sim::Guide, and the ids that
 * the theme list gives are what the theme detail call takes.
 */
#include "platform/db/Db.h"

#include "platform/db/Database.h"
#include "platform/db/Guide.h"
#include "platform/sim/Call.h"
#include "platform/sim/Tv.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

namespace {

Sim::Database& Database()
{
    return Sim::Database::Instance();
}

// Cuts at `limit` characters without reading further, and turns a null pointer into an empty
// string, so an insert without a title stores an empty one.
std::string Bounded(const char* text, size_t limit)
{
    return text ? std::string(text, strnlen(text, limit)) : std::string();
}

// Fills the whole target with zeros, then copies at most size - 1 bytes, so the result is
// terminated and no old bytes remain behind a short text. `size` must be at least 1, as size - 1
// would wrap round at 0. A 32-byte field takes 31 characters.
void CopyText(char* target, size_t size, const std::string& text)
{
    std::memset(target, 0, size);
    std::memcpy(target, text.data(), std::min(text.size(), size - 1));
}

// ReadShow reads these columns by position, 0 for major to 16 for title, so a change of order or a
// new column in between must be made in both places. The trailing space lets a WHERE clause be
// appended directly.
constexpr const char* kShowColumns =
    "SELECT major, minor, tuner, source, key, start, duration, station, description, volume, active, days, "
    "times_type, status, timer_id, map_id, title FROM scheduled ";

// Turns a row of kShowColumns into the structure handed to callers. Captions and rating are not
// stored with the entry but looked up in the guide on each read, so they follow a later change of
// channel or start.
void ReadShow(const Sim::Database::Statement& row, DbScheduledShow& show)
{
    // Leaves Reserved7 at zero and clears padding, as callers hand the structure on as raw bytes.
    std::memset(&show, 0, sizeof show);
    show.ChannelMajor = static_cast<int32_t>(row.Int(0));
    show.ChannelMinor = static_cast<int32_t>(row.Int(1));
    show.TunerId = static_cast<int32_t>(row.Int(2));
    show.ShowNumber = static_cast<int32_t>(row.Int(3));
    show.ScheduleKey = static_cast<int32_t>(row.Int(4));
    show.Start = static_cast<int32_t>(row.Int(5));
    show.Duration = static_cast<int32_t>(row.Int(6));
    // The end is derived, never stored: a start of 1000 with a duration of 1800 gives 2800. An
    // update of either field therefore moves it.
    show.End = show.Start + show.Duration;
    CopyText(show.Station, sizeof show.Station, row.Text(7));
    // The table may hold up to 2047 characters of description; only the first 255 fit here.
    CopyText(show.Description, sizeof show.Description, row.Text(8));
    show.Volume = static_cast<int32_t>(row.Int(9));
    show.Active = static_cast<int8_t>(row.Int(10));
    show.DaysOfWeek = static_cast<int32_t>(row.Int(11));
    show.RecordType = static_cast<int32_t>(row.Int(12));
    show.Status = static_cast<int32_t>(row.Int(13));
    show.TimerId = static_cast<int32_t>(row.Int(14));
    show.MapId = static_cast<uint8_t>(row.Int(15));
    show.ScheduleFlag = 1;
    CopyText(show.Title, sizeof show.Title, row.Text(16));
    // Without a show in the line-up at that moment the facts keep their defaults, and both fields
    // become 0.
    const Sim::Guide::ShowFacts facts = Sim::Guide::FactsAt(show.ChannelMajor, show.ChannelMinor, show.Start);
    show.Captions = facts.Captions ? 1 : 0;
    show.RatingCode = facts.Rating;
}

// Runs a query for one show; DB_NOT_FOUND without a row.
int32_t QueryShow(Sim::Database::Statement& query, DbScheduledShow* show)
{
    // Has to come before Next(), whose false would otherwise make a statement that could not be
    // prepared look like the end of the list.
    if (!query.Ok())
        return DB_ERROR;
    if (!query.Next())
        return DB_NOT_FOUND;
    // `show` is written only once there is a row; on an error or at the end of the list it keeps
    // its contents.
    ReadShow(query, *show);
    return DB_OK;
}

// Shared by the field updates below. `bind` fills the placeholders of the SET part and the timer
// id is bound after it, so `sql` must have the timer id as its last placeholder. A timer id
// outside 0 to 31 is refused before a statement is prepared.
int32_t UpdateField(const char* sql, int32_t timerId, const std::function<void(Sim::Database::Statement&)>& bind)
{
    if (timerId < 0 || timerId >= DB_MAX_TIMERS)
        return DB_ARGUMENT;
    Sim::Database::Statement update(Database(), sql);
    bind(update);
    update.Bind(timerId);
    if (!update.Execute())
        return DB_ERROR;
    // The statement also succeeds when the timer has no entry; only the count of changed rows
    // shows that.
    return Database().Changes() ? DB_OK : DB_NOT_FOUND;
}

}  // namespace

extern "C" {

// Stores an entry by deleting the one with the same timer id and inserting the new one in a single
// transaction, so a failed insert leaves the old entry in place. The new entry starts with status
// 18 (will record), whatever the replaced one had reached.
int32_t DB_Insert_Scheduled_Data(DbScheduleRecord record, int32_t reserved1, int32_t reserved2, const char* station,
                                 const char* title, const char* description)
{
    Sim::Call call("DB_Insert_Scheduled_Data", Sim::Bytes {&record, sizeof record}, reserved1, reserved2,
                   Sim::Text {station, DB_STATION_SIZE}, Sim::Text {title, DB_TITLE_SIZE}, Sim::Text {description, 32});
    if (!call.Run())
        return call.Return(DB_OK);
    // An entry without a duration would cover no moment: the lookups ask for start + duration >
    // time, which a zero length cannot meet at its own start.
    if (record.TimerId < 0 || record.TimerId >= DB_MAX_TIMERS || record.Duration <= 0)
        return call.Return(DB_ARGUMENT);
    // Only the first six words of StartTm are used; weekday, day of the year and the daylight flag
    // stay zero.
    struct tm broken {};
    broken.tm_sec = record.StartTm[0];
    broken.tm_min = record.StartTm[1];
    broken.tm_hour = record.StartTm[2];
    broken.tm_mday = record.StartTm[3];
    broken.tm_mon = record.StartTm[4];
    broken.tm_year = record.StartTm[5];
    // timegm applies no time zone, so the broken-down local time becomes calendar seconds of the
    // same local time. 20:30:00 on 1 January 1970 gives 20 * 3600 + 30 * 60 = 73800. Fields out of
    // range are carried over, minute 75 into the next hour.
    const int64_t start = static_cast<int64_t>(timegm(&broken));
    const bool ok = Database().Transaction([&] {
        // Deleting nothing is a success too, so a timer's first entry takes the same path.
        Sim::Database::Statement remove(Database(), "DELETE FROM scheduled WHERE timer_id = ?");
        if (!remove.Bind(record.TimerId).Execute())
            return false;
        Sim::Database::Statement insert(
            Database(),
            "INSERT INTO scheduled (timer_id, record_word0, active, start, duration, days, source, major, minor, "
            "volume, times_type, record_word80, source_type, map_id, tuner, station, title, description, status) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 18)");
        // The values must follow the column list above one by one. The tuner is not part of the
        // record: it is derived from the source, 0 giving the main tuner and any other value the
        // second, while the source itself is kept as well.
        return insert.Bind(record.TimerId)
            .Bind(record.RecordWord0)
            .Bind(record.Enabled != 0)
            .Bind(start)
            .Bind(record.Duration)
            .Bind(record.DaysOfWeek)
            .Bind(record.Source)
            .Bind(record.ChannelMajor)
            .Bind(record.ChannelMinor)
            .Bind(record.Volume)
            .Bind(record.TimesType)
            .Bind(record.RecordWord80)
            .Bind(record.SourceType)
            .Bind(record.MapId)
            .Bind(record.Source != 0 ? 1 : 0)
            .Bind(Bounded(station, DB_STATION_SIZE - 1))
            .Bind(Bounded(title, DB_TITLE_SIZE - 1))
            .Bind(Bounded(description, DB_DESCRIPTION_SIZE - 1))
            .Execute();
    });
    return call.Return(ok ? DB_OK : DB_ERROR);
}

int32_t DB_Delete_Scheduled_Event_Via_Starttime(int32_t now)
{
    Sim::Call call("DB_Delete_Scheduled_Event_Via_Starttime", now);
    if (!call.Run())
        return call.Return(DB_OK);
    // Repeating entries stay (the middleware moves them on); a recording
    // that is running stays until it ends. One-off entries are told by their
    // repeat type (0 none, 4 once): their day mask keeps the day they were
    // made for, and a change of type leaves it as it was.
    Sim::Database::Statement remove(Database(),
                                    "DELETE FROM scheduled WHERE times_type IN (0, 4) AND start < ? AND status <> 1");
    // An entry starting exactly at `now` stays, and a run that deletes nothing still returns
    // DB_OK.
    return call.Return(remove.Bind(now).Execute() ? DB_OK : DB_ERROR);
}

// Selects by end rather than by start, so a show already running at `from` is included: with start
// 1000 and duration 600 it is found for 1500 (1600 > 1500) but not for 1600.
int32_t DB_Get_First_Scheduled_Show(int32_t from, DbScheduledShow* show)
{
    Sim::Call call("DB_Get_First_Scheduled_Show", from, show);
    // Functions with an output keep the result in a variable instead of returning early, so that
    // the output is passed to `call` on every path.
    int32_t result = DB_OK;
    if (call.Run()) {
        if (!show) {
            result = DB_ARGUMENT;
        } else {
            // The joined text is a temporary that is gone after this declaration, so such a query
            // must not become a kept statement, which is found again by the address of its text.
            Sim::Database::Statement query(
                Database(),
                (std::string(kShowColumns) + "WHERE start + duration > ? ORDER BY start, key LIMIT 1").c_str());
            query.Bind(from);
            result = QueryShow(query, show);
        }
    }
    call.OutBytes(show, sizeof(DbScheduledShow));
    return call.Return(result);
}

// The position is the pair of start and key, so entries with the same start are neither skipped
// nor repeated. With (1000, 3), (1000, 5) and (2000, 1), the call for (1000, 3) gives (1000, 5)
// and the next one (2000, 1). The entry passed in need not exist any more, as only its two numbers
// are compared.
int32_t DB_Get_Scheduled_Show_Next(int32_t start, int32_t key, DbScheduledShow* show)
{
    Sim::Call call("DB_Get_Scheduled_Show_Next", start, key, show);
    int32_t result = DB_OK;
    if (call.Run()) {
        if (!show) {
            result = DB_ARGUMENT;
        } else {
            Sim::Database::Statement query(
                Database(),
                (std::string(kShowColumns) + "WHERE start > ? OR (start = ? AND key > ?) ORDER BY start, key LIMIT 1")
                    .c_str());
            // `start` fills two placeholders, one for later starts and one for equal starts.
            query.Bind(start).Bind(start).Bind(key);
            result = QueryShow(query, show);
        }
    }
    call.OutBytes(show, sizeof(DbScheduledShow));
    return call.Return(result);
}

// Matches any entry that covers the moment, not just one with an equal start: an entry at 1000
// lasting 600 seconds is found for 1000 to 1599. Where entries of a channel overlap, the lowest
// key wins.
int32_t DB_Get_Scheduled_Show_Freq(int32_t major, int32_t minor, int32_t start, DbScheduledShow* show)
{
    Sim::Call call("DB_Get_Scheduled_Show_Freq", major, minor, start, show);
    int32_t result = DB_OK;
    if (call.Run()) {
        if (!show) {
            result = DB_ARGUMENT;
        } else {
            Sim::Database::Statement query(
                Database(),
                (std::string(kShowColumns) +
                 "WHERE major = ? AND minor = ? AND start <= ? AND start + duration > ? ORDER BY key LIMIT 1")
                    .c_str());
            query.Bind(major).Bind(minor).Bind(start).Bind(start);
            result = QueryShow(query, show);
        }
    }
    call.OutBytes(show, sizeof(DbScheduledShow));
    return call.Return(result);
}

// Marks the slot as taken whether or not it was before, so DB_OK does not say that it was free.
// DB_Get_TimerId is what finds a free one.
int32_t DB_CheckOut_Timer(int32_t timerId)
{
    Sim::Call call("DB_CheckOut_Timer", timerId);
    if (!call.Run())
        return call.Return(DB_OK);
    if (timerId < 0 || timerId >= DB_MAX_TIMERS)
        return call.Return(DB_ARGUMENT);
    Sim::Database::Statement update(Database(), "INSERT INTO timer_slot (id, checked_out) VALUES (?, 1) "
                                                "ON CONFLICT (id) DO UPDATE SET checked_out = 1");
    return call.Return(update.Bind(timerId).Execute() ? DB_OK : DB_ERROR);
}

// Removes the slot's row; releasing a slot that was not reserved succeeds as well. A schedule
// entry of the timer is not touched, and while it exists DB_Get_TimerId still passes over the
// slot.
int32_t DB_CheckIn_Timer(int32_t timerId)
{
    Sim::Call call("DB_CheckIn_Timer", timerId);
    if (!call.Run())
        return call.Return(DB_OK);
    if (timerId < 0 || timerId >= DB_MAX_TIMERS)
        return call.Return(DB_ARGUMENT);
    Sim::Database::Statement update(Database(), "DELETE FROM timer_slot WHERE id = ?");
    return call.Return(update.Bind(timerId).Execute() ? DB_OK : DB_ERROR);
}

// Builds the numbers 1 to 31 in the query and takes the lowest that is neither checked out nor
// used by an entry: with 1 checked out and 2 scheduled it gives 3. It reserves nothing, so a
// second call gives the same slot until DB_CheckOut_Timer or an insert takes it. With no slot left
// the result is DB_NOT_FOUND.
int32_t DB_Get_TimerId(int32_t* timerId)
{
    Sim::Call call("DB_Get_TimerId", timerId);
    int32_t result = DB_OK;
    if (call.Run()) {
        // Slot 0 belongs to the on-timer; a slot is free when nobody checked it
        // out and no schedule entry uses it.
        Sim::Database::Statement query(Database(),
                                       "WITH RECURSIVE slot(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM slot "
                                       "WHERE id < 31) SELECT id FROM slot WHERE id NOT IN (SELECT id FROM "
                                       "timer_slot WHERE checked_out = 1) AND id NOT IN (SELECT timer_id FROM "
                                       "scheduled) ORDER BY id LIMIT 1");
        if (!timerId)
            result = DB_ARGUMENT;
        else if (!query.Ok())
            result = DB_ERROR;
        else if (!query.Next())
            result = DB_NOT_FOUND;
        else
            *timerId = static_cast<int32_t>(query.Int(0));
    }
    call.Out(timerId);
    return call.Return(result);
}

// Needs no ordering because an insert first deletes the timer's earlier entry. The timer id is not
// checked for range; one that no entry has simply ends in DB_NOT_FOUND.
int32_t DB_Get_ScheduledID(int32_t timerId, int32_t* key)
{
    Sim::Call call("DB_Get_ScheduledID", timerId, key);
    int32_t result = DB_OK;
    if (call.Run()) {
        Sim::Database::Statement query(Database(), "SELECT key FROM scheduled WHERE timer_id = ?");
        if (!key)
            result = DB_ARGUMENT;
        else if (!query.Bind(timerId).Ok())
            result = DB_ERROR;
        else if (!query.Next())
            result = DB_NOT_FOUND;
        else
            *key = static_cast<int32_t>(query.Int(0));
    }
    call.Out(key);
    return call.Return(result);
}

int32_t DB_Get_Title_By_TimerID(int32_t timerId, char* title, int32_t size)
{
    Sim::Call call("DB_Get_Title_By_TimerID", timerId, title, size);
    int32_t result = DB_OK;
    if (call.Run()) {
        Sim::Database::Statement query(Database(), "SELECT title FROM scheduled WHERE timer_id = ?");
        // CopyText needs room for at least the terminator, so a size of zero or less is refused. A
        // size of 16 gives up to 15 characters.
        if (!title || size <= 0)
            result = DB_ARGUMENT;
        else if (!query.Bind(timerId).Ok())
            result = DB_ERROR;
        else if (!query.Next())
            result = DB_NOT_FOUND;
        else
            CopyText(title, static_cast<size_t>(size), query.Text(0));
    }
    // A negative size would turn into a huge one in the cast.
    if (size > 0)
        call.OutBytes(title, static_cast<size_t>(size));
    return call.Return(result);
}

// Changes the repeat type, not the day mask in `days`. The type also decides whether
// DB_Delete_Scheduled_Event_Via_Starttime may remove the entry: 0 and 4 count as one-off.
int32_t DB_Update_Scheduled_Show_Dayofweek(int32_t timerId, int32_t timesType)
{
    Sim::Call call("DB_Update_Scheduled_Show_Dayofweek", timerId, timesType);
    if (!call.Run())
        return call.Return(DB_OK);
    return call.Return(UpdateField("UPDATE scheduled SET times_type = ? WHERE timer_id = ?", timerId,
                                   [&](auto& s) { s.Bind(timesType); }));
}

int32_t DB_Update_Scheduled_Show_Duration(int32_t timerId, int32_t duration)
{
    Sim::Call call("DB_Update_Scheduled_Show_Duration", timerId, duration);
    if (!call.Run())
        return call.Return(DB_OK);
    // The same rule as for an insert, and checked before the timer id.
    if (duration <= 0)
        return call.Return(DB_ARGUMENT);
    return call.Return(UpdateField("UPDATE scheduled SET duration = ? WHERE timer_id = ?", timerId,
                                   [&](auto& s) { s.Bind(duration); }));
}

// The duration stays, so the end moves along with the start.
int32_t DB_Update_Scheduled_Show_Starttime(int32_t timerId, int32_t start)
{
    Sim::Call call("DB_Update_Scheduled_Show_Starttime", timerId, start);
    if (!call.Run())
        return call.Return(DB_OK);
    return call.Return(
        UpdateField("UPDATE scheduled SET start = ? WHERE timer_id = ?", timerId, [&](auto& s) { s.Bind(start); }));
}

// Stores the tuner as given and leaves the source alone, whereas an insert derives the tuner from
// the source.
int32_t DB_Update_Scheduled_Show_TunerId(int32_t timerId, int32_t tunerId)
{
    Sim::Call call("DB_Update_Scheduled_Show_TunerId", timerId, tunerId);
    if (!call.Run())
        return call.Return(DB_OK);
    return call.Return(
        UpdateField("UPDATE scheduled SET tuner = ? WHERE timer_id = ?", timerId, [&](auto& s) { s.Bind(tunerId); }));
}

// Both numbers change in one statement, so no reader meets the new major with the old minor. The
// station text stays until it is updated on its own.
int32_t DB_Update_Scheduled_Show_Channel(int32_t timerId, int32_t major, int32_t minor)
{
    Sim::Call call("DB_Update_Scheduled_Show_Channel", timerId, major, minor);
    if (!call.Run())
        return call.Return(DB_OK);
    return call.Return(UpdateField("UPDATE scheduled SET major = ?, minor = ? WHERE timer_id = ?", timerId,
                                   [&](auto& s) { s.Bind(major).Bind(minor); }));
}

int32_t DB_Update_Scheduled_Show_Station(int32_t timerId, const char* station)
{
    Sim::Call call("DB_Update_Scheduled_Show_Station", timerId, Sim::Text {station, 64});
    if (!call.Run())
        return call.Return(DB_OK);
    // Unlike an insert, which stores a null text as empty, an update refuses it; an empty string
    // is accepted and clears the name.
    if (!station)
        return call.Return(DB_ARGUMENT);
    return call.Return(UpdateField("UPDATE scheduled SET station = ? WHERE timer_id = ?", timerId,
                                   [&](auto& s) { s.Bind(Bounded(station, DB_STATION_SIZE - 1)); }));
}

int32_t DB_Update_Scheduled_Show_Title(int32_t timerId, const char* title)
{
    Sim::Call call("DB_Update_Scheduled_Show_Title", timerId, Sim::Text {title, 128});
    if (!call.Run())
        return call.Return(DB_OK);
    if (!title)
        return call.Return(DB_ARGUMENT);
    // Cut to the same 255 characters as on insert, which is also what fits the title field of
    // DbScheduledShow.
    return call.Return(UpdateField("UPDATE scheduled SET title = ? WHERE timer_id = ?", timerId,
                                   [&](auto& s) { s.Bind(Bounded(title, DB_TITLE_SIZE - 1)); }));
}

int32_t DB_Update_Scheduled_Show_Active(int32_t timerId, int32_t active)
{
    Sim::Call call("DB_Update_Scheduled_Show_Active", timerId, active);
    if (!call.Run())
        return call.Return(DB_OK);
    // Stored as 0 or 1 because ReadShow narrows the column to 8 bits: a raw 256 would read back as
    // 0.
    return call.Return(UpdateField("UPDATE scheduled SET active = ? WHERE timer_id = ?", timerId,
                                   [&](auto& s) { s.Bind(active != 0); }));
}

// Answers from the line-up, not from the database. `tuner` and `medium` are only passed to `call`
// and do not affect the lookup. `info` is written only when a programme is found.
int32_t DB_Get_Program_Info(int32_t major, int32_t minor, int32_t at, int32_t tuner, int32_t medium,
                            DbProgramInfo* info)
{
    Sim::Call call("DB_Get_Program_Info", major, minor, at, tuner, medium, info);
    int32_t result = DB_OK;
    if (call.Run()) {
        Sim::GuideProgram program;
        if (!info)
            result = DB_ARGUMENT;
        else if (!Sim::Guide::OnAir(major, minor, at, program))
            result = DB_NOT_FOUND;
        else
            Sim::Guide::Fill(program, *info);
    }
    call.OutBytes(info, sizeof(DbProgramInfo));
    return call.Return(result);
}

// Looks for a start strictly later than `after`, so a caller steps through the guide by passing
// back the Start it was given. With programmes at 3600 and 7200, 3600 gives the one at 7200.
int32_t DB_Get_Program_Info_Next(int32_t major, int32_t minor, int32_t after, int32_t tuner, int32_t medium,
                                 DbProgramInfo* info)
{
    Sim::Call call("DB_Get_Program_Info_Next", major, minor, after, tuner, medium, info);
    int32_t result = DB_OK;
    if (call.Run()) {
        Sim::GuideProgram program;
        if (!info)
            result = DB_ARGUMENT;
        else if (!Sim::Guide::After(major, minor, after, program))
            result = DB_NOT_FOUND;
        else
            Sim::Guide::Fill(program, *info);
    }
    call.OutBytes(info, sizeof(DbProgramInfo));
    return call.Return(result);
}

// Lists the theme's programmes that end after `start`, so one already on air is included, ordered
// by start and then channel. `tuner`, `reserved` and `option` do not affect the result.
int32_t DB_Get_All_Theme_Counts(const char* theme, int32_t tuner, int32_t reserved, int32_t start, int32_t* count,
                                int32_t* ids, int32_t option)
{
    Sim::Call call("DB_Get_All_Theme_Counts", Sim::Text {theme, 32}, tuner, reserved, start, count, ids, option);
    int32_t result = DB_OK;
    if (call.Run()) {
        if (!theme || !count || !ids) {
            result = DB_ARGUMENT;
        } else {
            const auto found = Sim::Guide::ByTheme(Bounded(theme, 31), start);
            *count = static_cast<int32_t>(found.size());
            // `count` keeps the full number while the list stops at its capacity: 1200 matches
            // give a count of 1200 and the first 1000 ids. A caller must limit its own loop over
            // `ids` in the same way.
            for (size_t i = 0; i < found.size() && i < DB_MAX_THEME_PROGRAMS; ++i)
                ids[i] = found[i];
        }
    }
    // A test may claim more programmes than the id list can hold.
    call.Out(count);
    return call.Return(result);
}

// Takes an id from DB_Get_All_Theme_Counts, which packs channel place, day and show: place 2, day
// 20000 and show 5 give (2 * 40000 + 20000) * 64 + 5 = 6400005. An id whose day has left the
// guide's range ends in DB_NOT_FOUND. `theme` is only passed to `call` and is not compared with
// the programme found.
int32_t DB_Get_Theme_Program_Info(int32_t id, const char* theme, DbThemeProgram* program)
{
    Sim::Call call("DB_Get_Theme_Program_Info", id, Sim::Text {theme, 32}, program);
    int32_t result = DB_OK;
    if (call.Run()) {
        Sim::GuideProgram found;
        if (!program) {
            result = DB_ARGUMENT;
        } else if (!Sim::Guide::ById(id, found)) {
            result = DB_NOT_FOUND;
        } else {
            // Leaves Text3 empty, as nothing below sets it.
            std::memset(program, 0, sizeof *program);
            Sim::Guide::Fill(found, program->Program);
            program->ChannelMajor = found.Major;
            program->ChannelMinor = found.Minor;
            CopyText(program->Theme, sizeof program->Theme, found.Show.Theme);
            // Text2 carries the rating as the line-up spells it; the rating code is already in
            // Program.
            CopyText(program->Text2, sizeof program->Text2, found.Show.Rating);
            // The duration in minutes, the same value as in Program.
            program->Word1 = found.Show.Duration;
            program->Word2 = 0;
        }
    }
    call.OutBytes(program, sizeof(DbThemeProgram));
    return call.Return(result);
}
}
