// Timer records of the settings object: the on-timer's volume kept in the
// settings file, defaults and resets of timer records and the on-timer's
// cancelling.

#include "facade/ruziriv/Wrapper.h"

#include <cstdio>

namespace RuziRiv {

namespace {

constexpr const char* OnTimerVolumeKey = "OnTimer_Volume";
constexpr const char* OnTimerTimeKey = "OnTimer_Time";
constexpr int32_t OnTimerTimesType = 4;
constexpr int32_t DefaultTimerVolume = 30;
constexpr int32_t DefaultTimerDuration = 3600;
constexpr int32_t NoChannel = -2;
constexpr int32_t UnsetMapId = 2;
constexpr int32_t CurrentSourceMarker = 30;

}  // namespace

// ---- Timer records -------------------------------------------------------------

Structures::TimerData* Wrapper::GetTimer(int32_t id)
{
    // The settings file's volume replaces the one in the facade's record. The key does not depend
    // on the id, so timers read through here share one volume. Without the settings file the
    // facade's value stays.
    Structures::TimerData* timer = ::Wrapper::Wrapper::GetTimer(id);
    if (timer && PersistentData)
        timer->RecordWord72 = PersistentData->GetInteger(OnTimerVolumeKey);
    return timer;
}

int32_t Wrapper::SetTimer(Structures::TimerData* timer)
{
    const int32_t result = ::Wrapper::Wrapper::SetTimer(timer);
    // A null argument stands for the buffered record, so its volume is the one kept. The volume is
    // written whatever result the facade gave.
    Structures::TimerData* used = timer ? timer : (TimerBuffered ? TimerRecord.Get() : nullptr);
    if (used && PersistentData)
        PersistentData->PutInteger(OnTimerVolumeKey, used->RecordWord72);
    return result;
}

int32_t Wrapper::OnGetOnTimerVolume()
{
    // A buffered record wins over the stored timer 0, so an edit not yet written is what the
    // caller sees.
    Structures::TimerData* timer = TimerBuffered && TimerRecord ? TimerRecord.Get() : GetTimer(0);
    // Without a timer 0 the last value stays.
    if (timer)
        OnTimerVolume = timer->RecordWord72;
    return OnTimerVolume;
}

void Wrapper::OnSetOnTimerVolume(int32_t value)
{
    OnTimerVolume = value;
    // While a record is buffered only that record changes, and the settings file follows with the
    // next SetTimer. Otherwise timer 0 is read, changed and written back at once.
    if (TimerBuffered && TimerRecord) {
        TimerRecord->RecordWord72 = value;
        return;
    }
    if (Structures::TimerData* timer = GetTimer(0)) {
        timer->RecordWord72 = value;
        SetTimer(timer);
    }
}

int32_t Wrapper::OnGetTimerMapId()
{
    // This getter can write: a map other than 0 or 1, such as the 2 that ResetTimer leaves, is
    // replaced by the present medium and stored through the setter.
    const int32_t map = ::Wrapper::Wrapper::OnGetTimerMapId();
    if (map == 0 || map == 1)
        return map;
    const int32_t medium = OnGetAntCableIn();
    OnSetTimerMapId(medium);
    return medium;
}

int32_t Wrapper::OnGetTimerSource()
{
    const int32_t source = ::Wrapper::Wrapper::OnGetTimerSource();
    // Both -1, which ResetTimer sets, and the marker mean that the timer has no source of its own;
    // the main window's source is then filled in and stored.
    if (source != -1 && source != CurrentSourceMarker)
        return source;
    const int32_t current = GetCurrentSource(0);
    OnSetTimerSource(current);
    return current;
}

int32_t Wrapper::OnGetTimerChannel()
{
    const int32_t packed = ::Wrapper::Wrapper::OnGetTimerChannel();
    if (::Wrapper::SplitChannelNum(packed, true) > 0)
        return packed;
    // The source and map getters may store their own defaults first, so asking for the channel can
    // settle all three fields. The comparisons reduce both values to 0 or 1: source 5 is passed as
    // 1.
    Structures::VirtualChannel* tuned = GetTempCurrentChannel(OnGetTimerSource() != 0, OnGetTimerMapId() != 0);
    const int32_t channel = ::Wrapper::UniteChannelNum(tuned->Major, tuned->Minor);
    OnSetTimerChannel(channel);
    return channel;
}

void Wrapper::ResetTimer(int32_t id)
{
    Structures::TimerData* timer = GetTimer(id);
    if (!timer) {
        std::printf("ResetTimer: no timer %d\n", int(id));
        return;
    }
    // Source, channel and map get the values that the getters above take as unset, so the next
    // read through them fills in what is current. The start time and TimesType are left as they
    // were.
    timer->Source = -1;
    timer->RecordWord72 = DefaultTimerVolume;
    timer->Duration = DefaultTimerDuration;
    timer->ChannelMajor = NoChannel;
    timer->ChannelMinor = NoChannel;
    timer->MapId = UnsetMapId;
    timer->Enabled = false;
    timer->DaysOfWeek = 0;
    timer->StartEarly = GetDefaultStartEarly();
    timer->EndDelay = GetDefaultEndDelay();
    // This also puts volume 30 into the settings file, under the key shared by the ids.
    SetTimer(timer);
}

int32_t Wrapper::GetDefaultStartEarly()
{
    const int32_t value = 0;
    std::printf("******  VELK_DEFAULT_TIMER_STARTEARLY: %d  *****\n", int(value));
    return value;
}

int32_t Wrapper::GetDefaultEndDelay()
{
    const int32_t value = 0;
    std::printf("******  VELK_DEFAULT_TIMER_ENDDELAY: %d  *****\n", int(value));
    return value;
}

void Wrapper::CopyTimerData(Structures::TimerData* dst, Structures::TimerData* src)
{
    if (!dst || !src)
        return;
    // The copy gets a start time object of its own, so later changes to the source's time do not
    // reach it. A source without one leaves the copy with a newly made LocalTime, not null.
    auto* start = Kit::New<Structures::LocalTime>();
    if (src->StartTime) {
        Structures::LocalTime& from = *src->StartTime;
        start->Second = from.Second;
        start->Minute = from.Minute;
        start->Hour = from.Hour;
        start->Day = from.Day;
        start->Month = from.Month;
        start->Year = from.Year;
        start->WeekDay = from.WeekDay;
        start->YearDay = from.YearDay;
        start->Dst = from.Dst;
    }
    dst->StartTime = start;
    dst->Enabled = src->Enabled;
    dst->TimerId = src->TimerId;
    dst->DaysOfWeek = src->DaysOfWeek;
    dst->Duration = src->Duration;
    dst->Source = src->Source;
    dst->ChannelMajor = src->ChannelMajor;
    dst->ChannelMinor = src->ChannelMinor;
    dst->TimesType = src->TimesType;
    dst->RecordWord80 = src->RecordWord80;
    dst->SourceType = src->SourceType;
    dst->StartEarly = src->StartEarly;
    dst->EndDelay = src->EndDelay;
}

void Wrapper::CancelOnTimer(bool clearTimer)
{
    if (clearTimer && TimerRecord && TimerRecord->TimesType == OnTimerTimesType) {
        // The copy must be taken before Enabled is cleared, because the schedule update compares
        // the old state with the new one. Taken later, both would show the timer as disabled.
        auto* before = Kit::New<Structures::TimerData>();
        CopyTimerData(before, TimerRecord);
        TimerRecord->Enabled = false;
        SetTimer(nullptr);
        DB_UpdateScheduledData(before, TimerRecord);
    }
    // The kept on-time is dropped whether or not the timer record was cleared; a value of 0 leaves
    // the settings file untouched.
    if (PersistentData && PersistentData->GetInteger(OnTimerTimeKey) != 0)
        PersistentData->RemoveString(OnTimerTimeKey);
}

}  // namespace RuziRiv
