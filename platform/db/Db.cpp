/*
 * Keeps the power-down status, the system log and the recording log in the shared SQLite database.
 * A function here first opens a Sim::Call with its arguments and, when Run() returns false, leaves
 * the database alone and reports success. Otherwise it runs one bound statement and turns the
 * outcome into a DB_ code. The two void functions have no way to report a failure, so they drop
 * it.
 */
#include "platform/db/Db.h"

#include "platform/db/Database.h"
#include "platform/sim/Call.h"
#include "platform/sim/Tv.h"

#include <cstring>
#include <string>

namespace {

// The system-log code of a wake-up by the power key.
constexpr int32_t kWakeUpLogCode = 100;

Sim::Database& Database()
{
    return Sim::Database::Instance();
}

// Copies at most `limit` characters. strnlen stops there, so a text that fills its field without a
// terminator is not read past the limit, and a null pointer gives an empty string.
std::string Bounded(const char* text, size_t limit)
{
    return text ? std::string(text, strnlen(text, limit)) : std::string();
}

}  // namespace

extern "C" {

int32_t DB_Get_PowerDown_Status(int32_t* status)
{
    Sim::Call call("DB_Get_PowerDown_Status", status);
    int32_t result = DB_OK;
    if (call.Run()) {
        Sim::Database::Statement query(Database(), "SELECT status FROM power_down WHERE id = 1");
        // A null pointer is reported before a database that cannot be used. Next() is also false
        // on a read error, so that case gives 2 as well.
        if (!status)
            result = DB_ARGUMENT;
        else if (!query.Ok())
            result = DB_ERROR;
        else
            // A database without an entry has never been switched off properly.
            *status = query.Next() ? static_cast<int32_t>(query.Int(0)) : 2;
    }
    call.Out(status);
    return call.Return(result);
}

int32_t DB_Update_PowerDown_Status(int32_t status)
{
    Sim::Call call("DB_Update_PowerDown_Status", status);
    if (!call.Run())
        return call.Return(DB_OK);
    // The table keeps one row under id 1: the first call inserts it and later calls overwrite its
    // status, so the read above needs no ordering.
    Sim::Database::Statement update(Database(), "INSERT INTO power_down (id, status) VALUES (1, ?) "
                                                "ON CONFLICT (id) DO UPDATE SET status = excluded.status");
    return call.Return(update.Bind(status).Execute() ? DB_OK : DB_ERROR);
}

int32_t DB_Update_System_Log(int32_t code)
{
    Sim::Call call("DB_Update_System_Log", code);
    if (!call.Run())
        return call.Return(DB_OK);
    Sim::Database::Statement insert(Database(), "INSERT INTO system_log (time, code) VALUES (?, ?)");
    return call.Return(insert.Bind(Sim::Tv::Instance().UtcSeconds()).Bind(code).Execute() ? DB_OK : DB_ERROR);
}

void TimerWakeupRecord(void)
{
    Sim::Call call("TimerWakeupRecord");
    if (!call.Run())
        return;
    Sim::Database::Statement insert(Database(), "INSERT INTO system_log (time, code) VALUES (?, ?)");
    // Goes into the same table as DB_Update_System_Log, stamped with the same clock.
    insert.Bind(Sim::Tv::Instance().UtcSeconds()).Bind(kWakeUpLogCode).Execute();
}

int32_t DB_update_record_log_starttime(int32_t id, const char* startText)
{
    Sim::Call call("DB_update_record_log_starttime", id, startText);
    if (!call.Run())
        return call.Return(DB_OK);
    Sim::Database::Statement update(Database(), "UPDATE record_log SET start_text = ? WHERE id = ?");
    if (!update.Bind(Bounded(startText, 63)).Bind(id).Execute())
        return call.Return(DB_ERROR);
    // An update that matches no row still succeeds, so the number of changed rows is what tells an
    // unknown id apart. It must be read before another statement writes.
    return call.Return(Database().Changes() ? DB_OK : DB_NOT_FOUND);
}

int32_t DB_update_record_log_from_standby(int32_t id)
{
    Sim::Call call("DB_update_record_log_from_standby", id);
    if (!call.Run())
        return call.Return(DB_OK);
    Sim::Database::Statement update(Database(), "UPDATE record_log SET from_standby = 1 WHERE id = ?");
    if (!update.Bind(id).Execute())
        return call.Return(DB_ERROR);
    return call.Return(Database().Changes() ? DB_OK : DB_NOT_FOUND);
}

void Crash_Clean_for_recording(void)
{
    Sim::Call call("Crash_Clean_for_recording");
    if (!call.Run())
        return;
    Sim::Database::Statement close(Database(), "UPDATE record_log SET open = 0 WHERE open = 1");
    close.Execute();
}
}
