/*
 * Opens the recording database, reports whether a recording log row is still open, and clears
 * outdated entries from the schedule at power-on. All queries go to the one shared Database
 * instance. Each entry point does its work only when its Sim::Call says Run(); otherwise it skips
 * the work and passes VELK_OK to Return.
 */
#include "platform/velk/VelkRecording.h"

#include "platform/db/Database.h"
#include "platform/sim/Call.h"
#include "platform/sim/Tv.h"
#include "platform/velk/VelkCore.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

Sim::Database& Database()
{
    return Sim::Database::Instance();
}

}  // namespace

extern "C" {

int32_t VELK_Create_DB_RECORD_LOG_Internal(void)
{
    Sim::Call call("VELK_Create_DB_RECORD_LOG_Internal");
    if (!call.Run())
        return call.Return(VELK_OK);
    return call.Return(Database().Open() ? VELK_OK : VELK_ERROR);
}

int32_t VELK_Create_DB_CHANNEL_LOGO(void)
{
    Sim::Call call("VELK_Create_DB_CHANNEL_LOGO");
    if (!call.Run())
        return call.Return(VELK_OK);
    // The same single step as for the record log: opening the shared database, with no
    // logo-specific work here.
    return call.Return(Database().Open() ? VELK_OK : VELK_ERROR);
}

int32_t velk_get_db_status(int32_t* valid, int32_t* id, char* startText)
{
    Sim::Call call("velk_get_db_status", valid, id, startText);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!valid || !id || !startText) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            // Several rows may be marked open; the highest id wins, so with 4 and 7 open the
            // answer is 7. No open row is still a success, with valid and id at 0 and an empty
            // text.
            Sim::Database::Statement query(Database(),
                                           "SELECT id FROM record_log WHERE open = 1 ORDER BY id DESC LIMIT 1");
            if (!query.Ok()) {
                result = VELK_ERROR;
            } else if (query.Next()) {
                *valid = 1;
                *id = static_cast<int32_t>(query.Int(0));
                const time_t now = static_cast<time_t>(Sim::Tv::Instance().LocalSeconds());
                struct tm broken {};
                // gmtime_r applies no time zone of the process, so the local seconds are not
                // shifted a second time.
                gmtime_r(&now, &broken);
                char text[64];
                std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", broken.tm_year + 1900,
                              broken.tm_mon + 1, broken.tm_mday, broken.tm_hour, broken.tm_min, broken.tm_sec);
                // The caller's buffer must hold VELK_DB_TIME_TEXT_SIZE bytes. Clearing it all and
                // copying at most one byte less keeps the text terminated.
                std::memset(startText, 0, VELK_DB_TIME_TEXT_SIZE);
                std::memcpy(startText, text, strnlen(text, VELK_DB_TIME_TEXT_SIZE - 1));
            } else {
                *valid = 0;
                *id = 0;
                startText[0] = '\0';
            }
        }
    }
    call.Out(valid);
    call.Out(id);
    call.OutBytes(startText, VELK_DB_TIME_TEXT_SIZE);
    return call.Return(result);
}

int32_t VELK_PowerOnUpdateScheduledDataDB(void)
{
    Sim::Call call("VELK_PowerOnUpdateScheduledDataDB");
    if (!call.Run())
        return call.Return(VELK_OK);
    // One-off shows (repeat type 0 or 4) that ended while the set was off are
    // dropped; repeating ones stay.
    Sim::Database::Statement drop(Database(),
                                  "DELETE FROM scheduled WHERE times_type IN (0, 4) AND start + duration < ?");
    // The comparison is strict: a show with start 1000 and duration 600 stays at 1600 and goes at
    // 1601.
    return call.Return(drop.Bind(Sim::Tv::Instance().LocalSeconds()).Execute() ? VELK_OK : VELK_ERROR);
}
}
