#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

// What the timer screens (the manual and guide timer dialogs, the record
// options and the conflict dialog) share when they save the settings
// object's buffered timer.
namespace Record {

// A text of the Strings unit in the current language.
Kit::String Text(const Resources::StringConstant& text);

// The texts of a manual timer's schedule entry.
inline constexpr const char* NoTitle = "---";

// The message-bar type of a refused save: invalid duration, timer id or
// start time; `overlapType` for an overlap (39); 0 for any other result.
int32_t RefusalMessage(int32_t result, int32_t overlapType = 0);

// The USB disk's no-room notice (DirectMsgTypeRecordUSBNoEnoughSpace) when a
// disk is mounted with less than the 600 MB a recording needs; else 0. A
// recording that could not be stored is told with it.
int32_t NoRoomMessage();

// The title and description a new timer's schedule entry gets from its
// record source type: the programme on air for a record-now timer (3), the
// guide's focused programme and its subtitle for a guide timer (2) while the
// guide is open, NoTitle for both otherwise.
void ScheduleTexts(int32_t sourceType, Kit::String& title, Kit::String& description);

// After the middleware stored the buffered timer: a new timer gets its
// schedule entry and its id is checked out of the free pool; an edited one
// updates its entry from `before`. A new timer whose entry cannot be made is
// reset (so its id stays free and no timer is kept that the schedule does not
// know). Answers false only then. Tells every form that the schedule changed
// (`message`) when the timer exists.
bool StoreSchedule(bool isUpdate, Structures::TimerData* before, const Kit::String& title,
                   const Kit::String& description, int32_t message);

// Marks the buffered timer's recording valid, clears its wake state and
// starts recording its channel on its tuner. A once-only timer whose
// recording cannot start (no disk, say: the recorder tells the viewer why)
// has nothing left to record: its id goes back to the free pool, the
// middleware timer is reset and its schedule entry deleted, so that it
// neither overlaps later timers nor holds a slot.
void StartBufferedTimer();

// Whether a timer saved now records at once: its window (start to start +
// duration + end delay, from start - early) covers `nowMinute` of a timer day,
// counting windows that begin the day before or end the day after. Minutes of
// the day, seconds for the lengths; `dayMask` bit 0 Sunday to bit 6 Saturday.
bool StartsNow(int32_t startMinute, int32_t durationSeconds, int32_t endDelaySeconds, int32_t earlySeconds,
               int32_t nowMinute, int32_t nowWeekDay, int32_t dayMask);

// "09:30AM - 10:30AM": a start and the end `durationSeconds` later (hours
// wrap past 23).
Kit::String TimeRangeText(Structures::LocalTime* start, int32_t durationSeconds);

// How a timer of repeat type `timesType` repeats, as the schedule texts say
// it: "Every day", "Monday to Friday", "Saturday and Sunday", the name of
// `weekDay` (0 Sunday to 6 Saturday), a space and `onceDate` for Once, or
// "Every Monday" for Weekly; empty for any other type.
Kit::String RepeatText(int32_t timesType, int32_t weekDay, const Kit::String& onceDate);

// What a timer dialog hands the conflict dialog it opens over itself.
struct ConflictRequest {
    bool IsUpdate = false;
    Structures::LocalTime* StartTime = nullptr;
    int32_t Duration = 0;  // seconds
    NonMenuSystem::WidgetClass* Owner = nullptr;
    Kit::String Caption;
    Structures::TimerData* OldTimer = nullptr;
};

// The conflict dialog takes a request through this interface; the timer
// dialogs open it by its class name, as they cannot include it.
class ConflictTaker {
public:
    // Keeps the request's values, then applies the record source type.
    virtual void TakeOver(const ConflictRequest& request) = 0;

protected:
    ~ConflictTaker() = default;
};

// Opens the conflict dialog over `owner` through owner's subsystem, with
// the record source type as its value, and hands it the request; null when
// it cannot be opened.
NonMenuSystem::WidgetClass* OpenConflictDialog(NonMenuSystem::WidgetClass* owner, int32_t sourceType,
                                               const ConflictRequest& request);

}  // namespace Record
