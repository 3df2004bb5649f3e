/*
 * Carries out the steps the timer screens share around a save: turning a refused result into a
 * message type, keeping the schedule database in step, recording at once and handing overlaps to
 * the conflict dialog. StoreSchedule and StartBufferedTimer both act on the settings object's
 * TimerRecord and active timer id, so these must still belong to the timer just saved. For a timer
 * that records at once StoreSchedule has to come first, because StartBufferedTimer may delete the
 * schedule entry again.
 */
#include "recording/record/TimerSave.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/datetime/MonthNames.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/TimerRules.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Record {

Kit::String Text(const Resources::StringConstant& text)
{
    return Kit::String(text.Get(Kit::GetLanguage()));
}

void ScheduleTexts(int32_t sourceType, Kit::String& title, Kit::String& description)
{
    // Set first, so that a missing programme or a guide that is not open leaves both texts at the
    // placeholder.
    title = NoTitle;
    description = NoTitle;
    if (sourceType == RecordSourceStart) {
        if (Structures::EventInfo* programme = MainApp::Settings().DB_GetCurrentProgramInfo()) {
            title = programme->Title;
            description = programme->Description;
        }
    } else if (sourceType == RecordSourceGuide) {
        auto* guide =
            dynamic_cast<FocusedProgrammeTexts*>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_FullEPGDialog));
        if (guide) {
            title = guide->GetFocusedProgramTitle();
            description = guide->GetFocusedProgramSubtitle();
        }
    }
}

int32_t RefusalMessage(int32_t result, int32_t overlapType)
{
    switch (result) {
    case 41:
        return NonMenuSystem::DirectMsgTypeInvalidTimerDuration;
    case 5:
        return NonMenuSystem::DirectMsgTypeInvalidTimerId;
    case 43:
        return NonMenuSystem::DirectMsgTypeInvalidTimerStarttime;
    case 39:
        // A caller that leaves overlapType at its default gets 0 here, the same answer as for an
        // unknown result.
        return overlapType;
    default:
        return 0;
    }
}

int32_t NoRoomMessage()
{
    constexpr int32_t RecordingRoomMB = 600;
    Kit::NoCollection holding;
    const RuziRiv::USBDiskStatus* disk = MainApp::Settings().GetUSBDiskStatus();
    // Exactly 600 MB free still counts as enough, and a missing or unmounted disk gives 0, not
    // this notice.
    return disk && disk->Mounted && disk->FreeSpace < RecordingRoomMB
               ? NonMenuSystem::DirectMsgTypeRecordUSBNoEnoughSpace
               : 0;
}

bool StoreSchedule(bool isUpdate, Structures::TimerData* before, const Kit::String& title,
                   const Kit::String& description, int32_t message)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Structures::TimerData* timer = settings.TimerRecord;
    // Without a buffered record nothing is stored and no message is sent, yet the answer is true:
    // false is kept for a failed insert.
    if (!timer)
        return true;
    if (!isUpdate) {
        if (settings.DB_InsertScheduledData(timer, title, description) != 0) {
            std::printf("StoreSchedule: no schedule entry for timer %d, timer reset\n",
                        int(settings.OnGetActiveTimerId()));
            settings.ResetTimer(settings.OnGetActiveTimerId());
            return false;
        }
        // The id leaves the free pool only once the entry exists, so the failure path above has no
        // id to give back.
        settings.DB_CheckOutTimerId(settings.OnGetActiveTimerId());
    } else {
        settings.DB_UpdateScheduledData(before, timer);
    }
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(message, nullptr, 0), nullptr);
    return true;
}

void StartBufferedTimer()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Structures::TimerData* timer = settings.TimerRecord;
    if (!timer)
        return;
    // Any timer source other than 0 means the second tuner, which matches TimerSourceOfTuner's 0
    // and 29.
    const int32_t tuner = settings.OnGetTimerSource() != 0 ? 1 : 0;
    const int32_t id = settings.OnGetActiveTimerId();
    settings.SetTimerRecordValid(tuner, settings.OnGetTimerTimesType() == TimesTypeOnce ? 1 : 0, id,
                                 settings.OnGetTimerStartEarly());
    settings.SetWakeState(id, 0);
    const int32_t started =
        settings.StartRecord(tuner, Kit::New<Structures::VirtualChannel>(timer->ChannelMajor, timer->ChannelMinor));
    // A result of 0 means the recording started. A repeating timer is kept even when the start
    // fails, since its later days can still record.
    if (started == 0 || settings.OnGetTimerTimesType() != TimesTypeOnce)
        return;
    settings.DB_CheckInTimerId(id);
    settings.ResetTimer(id);
    settings.DB_DeleteScheduledRecord(settings.GetScheduleIdByTimerId(id));
}

bool StartsNow(int32_t startMinute, int32_t durationSeconds, int32_t endDelaySeconds, int32_t earlySeconds,
               int32_t nowMinute, int32_t nowWeekDay, int32_t dayMask)
{
    constexpr int32_t Day = 1440;
    // The lengths are added before the division so that their odd seconds count together: 3630 +
    // 90 seconds give 62 minutes, where dividing each alone would give 61.
    const int32_t endMinute = startMinute + (durationSeconds + endDelaySeconds) / 60;
    const int32_t earlyMinutes = earlySeconds / 60;
    // Higher bits are dropped so that mask >> 6 below yields Saturday's bit alone.
    const int32_t mask = dayMask & 0x7F;
    const int32_t bit = 1 << (nowWeekDay % 7);
    const bool today = (mask & bit) != 0;
    // Yesterday's bit moved onto today (Saturday's onto Sunday), and
    // tomorrow's (Sunday's onto Saturday).
    const bool yesterday = (((mask << 1) | (mask >> 6)) & bit) != 0;
    // A Sunday-only mask of 1 becomes 64, Saturday's bit, so on a Saturday the timer counts as
    // tomorrow's.
    const bool tomorrow = (((mask >> 1) | ((mask & 1) << 6)) & bit) != 0;
    if (startMinute >= earlyMinutes && endMinute <= Day)
        return today && startMinute <= nowMinute && nowMinute <= endMinute;
    // The early start reaches back over midnight: a start at minute 2 with 300 seconds early opens
    // at 2 + 1440 - 5 = 1437 on the day before.
    if (startMinute < earlyMinutes)
        return (today && nowMinute <= endMinute) ||
               (!today && tomorrow && nowMinute >= startMinute + Day - earlyMinutes);
    // Here the window runs past midnight: a start at 1410 lasting 3600 seconds ends at 1470, so on
    // the following day, if its own bit is clear, it holds up to minute 30.
    return (today && nowMinute >= startMinute) || (!today && yesterday && nowMinute <= endMinute - Day);
}

Kit::String TimeRangeText(Structures::LocalTime* start, int32_t durationSeconds)
{
    if (!start)
        return {};
    // 23:30 plus 5400 seconds gives minute 120 and hour 25, which become 0 and 1, so the end reads
    // as one in the morning. The later hour % 24 covers durations that run over more than one
    // midnight.
    int32_t minute = start->Minute + durationSeconds / 60;
    int32_t hour = start->Hour + minute / 60;
    minute %= 60;
    if (hour > 23)
        hour -= 24;
    return Wrapper::GetTimeAMPM(start->Hour, start->Minute) + " - " + Wrapper::GetTimeAMPM(hour % 24, minute);
}

Kit::String RepeatText(int32_t timesType, int32_t weekDay, const Kit::String& onceDate)
{
    switch (timesType) {
    case TimesTypeEveryday:
        return Text(Strings::RepeatEveryDay);
    case TimesTypeDaily:
        return Text(Strings::RepeatMonFri);
    case TimesTypeWeekendly:
        return Text(Strings::RepeatWeekend);
    case TimesTypeOnce:
        return NonMenuSystem::WeekDayName(weekDay) + " " + onceDate;
    case TimesTypeWeekly:
        // No space is added here, unlike for Once, so the gap has to come from the texts
        // themselves.
        return Text(Strings::RepeatEvery) + NonMenuSystem::WeekDayName(weekDay);
    default:
        return Kit::String();
    }
}

NonMenuSystem::WidgetClass* OpenConflictDialog(NonMenuSystem::WidgetClass* owner, int32_t sourceType,
                                               const ConflictRequest& request)
{
    const Kit::Class* conflicts = Kit::FindClass("Record::ConflictTimerDialog");
    NonMenuSystem::NonMenuSystem* subsystem = owner ? owner->OnGetNonMenuSystem() : nullptr;
    // An unregistered class, a null owner or an owner without a subsystem ends in null, so callers
    // must be ready to go on without a conflict dialog.
    if (!conflicts || !subsystem)
        return nullptr;
    auto* state = Kit::New<SubSystem::State>(
        conflicts, Kit::New<RuziRiv::UserRefInt>(sourceType, Constants::MSG_FROM_NONMENUSYSTEM));
    auto* dialog = Kit::Cast<NonMenuSystem::WidgetClass>(subsystem->ChangeState(state));
    if (!dialog)
        return nullptr;
    dialog->OnSetNextState(nullptr);
    dialog->IsShortcut = false;
    // A dialog that does not implement ConflictTaker is still returned, but without the request's
    // values.
    if (auto* taker = dynamic_cast<ConflictTaker*>(dialog))
        taker->TakeOver(request);
    return dialog;
}

}  // namespace Record
