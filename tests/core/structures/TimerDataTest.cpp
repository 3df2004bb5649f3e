/*
 * Checks how timer records are compared. Timer() builds the same reference record on each call,
 * the table of cases edits one field of a copy, and Difference has to tell whether that edit
 * matters. The last test covers the calls where there is nothing to compare, which answer false.
 */
#include "core/structures/TimerData.h"
#include "kit/runtime/RuntimeSupport.h"

#include <functional>

using Structures::LocalTime;
using Structures::TimerData;

namespace {

// The date is fixed, so two results differ in hour and minute alone. Each call makes a new object,
// even for equal arguments.
LocalTime* At(int32_t hour, int32_t minute)
{
    auto* time = Kit::New<LocalTime>();
    time->Year = 113;
    time->Month = 4;
    time->Day = 17;
    time->Hour = hour;
    time->Minute = minute;
    return time;
}

// Two calls give separate records with equal contents and separate StartTime objects. The
// "nothing" case therefore passes only if Difference compares start times by value and not by
// pointer.
TimerData* Timer()
{
    auto* timer = Kit::New<TimerData>();
    timer->Enabled = true;
    timer->TimerId = 3;
    timer->DaysOfWeek = 0x3E;
    timer->Duration = 1800;
    timer->ChannelMajor = 7;
    timer->ChannelMinor = 1;
    timer->StartTime = At(20, 0);
    timer->TimesType = 2;
    timer->StartEarly = 60;
    timer->EndDelay = 120;
    return timer;
}

using TimerDataTest = KitTest::RuntimeTest;

TEST_F(TimerDataTest, FreshRecordHasSourceTypeOneAndNoStartTime)
{
    auto* timer = Kit::New<TimerData>();
    // The default is 1 and not zero, so a record that nobody filled in already carries a source
    // type.
    EXPECT_EQ(timer->SourceType, 1);
    EXPECT_EQ(timer->StartTime.Get(), nullptr);
}

TEST_F(TimerDataTest, DifferenceTellsWhetherTheTimerSettingChanged)
{
    struct Case {
        const char* Name;
        // Applied to a fresh Timer(), so edits do not add up from case to case.
        std::function<void(TimerData*)> Edit;
        bool Differs;
    };
    // An edit must set a value that Timer() does not already have, or a row expecting true would
    // fail: Duration, for example, goes from 1800 to 3600. The last three rows change fields that
    // the comparison leaves out.
    const Case cases[] = {
        {"nothing", [](TimerData*) {}, false},
        {"Enabled", [](TimerData* t) { t->Enabled = false; }, true},
        {"DaysOfWeek", [](TimerData* t) { t->DaysOfWeek = 1; }, true},
        {"Duration", [](TimerData* t) { t->Duration = 3600; }, true},
        {"Source", [](TimerData* t) { t->Source = 29; }, true},
        {"ChannelMajor", [](TimerData* t) { t->ChannelMajor = 8; }, true},
        {"ChannelMinor", [](TimerData* t) { t->ChannelMinor = 2; }, true},
        {"RecordWord72", [](TimerData* t) { t->RecordWord72 = 30; }, true},
        {"TimesType", [](TimerData* t) { t->TimesType = 4; }, true},
        {"RecordWord80", [](TimerData* t) { t->RecordWord80 = 1; }, true},
        {"RecordWord0", [](TimerData* t) { t->RecordWord0 = 1; }, true},
        {"SourceType", [](TimerData* t) { t->SourceType = 2; }, true},
        {"MapId", [](TimerData* t) { t->MapId = 1; }, true},
        {"start later", [](TimerData* t) { t->StartTime = At(20, 30); }, true},
        {"start earlier", [](TimerData* t) { t->StartTime = At(19, 30); }, true},
        {"no start time", [](TimerData* t) { t->StartTime = nullptr; }, true},
        {"TimerId", [](TimerData* t) { t->TimerId = 9; }, false},
        {"StartEarly", [](TimerData* t) { t->StartEarly = 0; }, false},
        {"EndDelay", [](TimerData* t) { t->EndDelay = 0; }, false},
    };
    for (const Case& c : cases) {
        TimerData* edited = Timer();
        c.Edit(edited);
        // The unedited record is the receiver and the edited one the argument. This matters for
        // the "no start time" row, where the missing time is on the argument's side and counts as
        // a difference.
        EXPECT_EQ(Timer()->Difference(edited), c.Differs) << c.Name;
    }
}

TEST_F(TimerDataTest, DifferenceNeedsBothRecordsAndAStartTime)
{
    EXPECT_FALSE(Timer()->Difference(nullptr));
    TimerData* unstarted = Timer();
    unstarted->StartTime = nullptr;
    // Here the receiver lacks the start time, and the answer is false although the argument has
    // one. The comparison is thus not symmetric.
    EXPECT_FALSE(unstarted->Difference(Timer()));
}

}  // namespace
