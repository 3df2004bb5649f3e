#pragma once

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/velk/Velk.h"

#include <cstdlib>
#include <ctime>
#include <vector>

namespace ReadersTest {

// The settings object over the simulated set with its clock read as the
// program reads it: calendar seconds are the set's local wall time, the
// process runs on UTC.
class Fixture : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        SettingsTest::Fixture::SetUp();
    }

    // The set's local time in seconds (the test epoch: a Saturday, 12:00).
    static int32_t Now() { return VELK_GetCurrentNetworkTime(); }

    static Structures::LocalTime* TimeAt(int32_t seconds)
    {
        auto* time = Kit::New<Structures::LocalTime>();
        const std::time_t value = seconds;
        std::tm parts {};
        gmtime_r(&value, &parts);
        time->Second = parts.tm_sec;
        time->Minute = parts.tm_min;
        time->Hour = parts.tm_hour;
        time->Day = parts.tm_mday;
        time->Month = parts.tm_mon;
        time->Year = parts.tm_year;
        time->WeekDay = parts.tm_wday;
        time->YearDay = parts.tm_yday;
        return time;
    }

    static int32_t SecondsOf(Structures::LocalTime* time)
    {
        std::tm parts {};
        parts.tm_sec = time->Second;
        parts.tm_min = time->Minute;
        parts.tm_hour = time->Hour;
        parts.tm_mday = time->Day;
        parts.tm_mon = time->Month;
        parts.tm_year = time->Year;
        return static_cast<int32_t>(timegm(&parts));
    }

    // An enabled recording timer on 7-1 of the first tuner.
    static Structures::TimerData* Timer(int32_t id, int32_t start, int32_t duration, int32_t timesType)
    {
        auto* timer = Kit::New<Structures::TimerData>();
        timer->TimerId = id;
        timer->Enabled = true;
        timer->StartTime = TimeAt(start);
        timer->Duration = duration;
        timer->TimesType = timesType;
        timer->DaysOfWeek = timesType == 1 ? 0x7F : 1 << timer->StartTime->WeekDay;
        timer->ChannelMajor = 7;
        timer->ChannelMinor = 1;
        return timer;
    }

    template <class T>
    static std::vector<uint8_t> BytesOf(const T& record)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        return {bytes, bytes + sizeof record};
    }

    // Which of the first `count` entries of a reader are filled.
    template <class List>
    static std::vector<bool> Filled(const List& entries, int count)
    {
        std::vector<bool> filled;
        for (int i = 0; i < count; ++i)
            filled.push_back(entries[i] != nullptr);
        return filled;
    }
    // `filled` entries, then `empty` ones.
    static std::vector<bool> Pattern(int filled, int empty)
    {
        std::vector<bool> pattern(static_cast<size_t>(filled), true);
        pattern.resize(static_cast<size_t>(filled + empty), false);
        return pattern;
    }
};

}  // namespace ReadersTest
