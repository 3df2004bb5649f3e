/*
 * Checks the conversion between calendar fields and signed 32-bit seconds counted from the start
 * of 1970, forward, backward and as a distance between two times. Make builds a time from ordinary
 * calendar numbers and Text turns one back into a string, so the tables can be written in plain
 * dates. Fixed cases cover leap days, year ends and the limits of the range, and one test compares
 * every whole day in it with the C++ calendar.
 */
#include "core/structures/LocalTime.h"
#include "kit/runtime/RuntimeSupport.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

using Structures::LocalTime;

namespace {

struct Civil {
    int Year;   // full year
    int Month;  // 1-12
    int Day;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

LocalTime* Make(const Civil& c)
{
    auto* time = Kit::New<LocalTime>();
    // LocalTime counts years from 1900 and months from 0, so March 2012 is stored as year 112 and
    // month 2. Text adds the same offsets back.
    time->Year = c.Year - 1900;
    time->Month = c.Month - 1;
    time->Day = c.Day;
    time->Hour = c.Hour;
    time->Minute = c.Minute;
    time->Second = c.Second;
    return time;
}

std::string Text(LocalTime* t)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t->Year + 1900, t->Month + 1, t->Day, t->Hour,
                  t->Minute, t->Second);
    return text;
}

// The times of a test live on its stack only; nothing collects before the
// fixture checks at the end that they all went.
using LocalTimeTest = KitTest::RuntimeTest;

TEST_F(LocalTimeTest, MonthTablesCountTheDaysBeforeEachMonth)
{
    const int32_t common[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    const int32_t leap[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
    // Index 12 is allowed and gives the length of the whole year, 365 or 366. An index outside 0
    // to 12 gives 0 and no read past the table.
    for (int32_t m = 0; m <= 12; ++m) {
        EXPECT_EQ(LocalTime::Month2days(m), common[m]) << m;
        EXPECT_EQ(LocalTime::MonthLeapYear2days(m), leap[m]) << m;
    }
    for (int32_t m : {-1, 13, std::numeric_limits<int32_t>::min()}) {
        EXPECT_EQ(LocalTime::Month2days(m), 0) << m;
        EXPECT_EQ(LocalTime::MonthLeapYear2days(m), 0) << m;
    }
}

TEST_F(LocalTimeTest, TicksOfKnownTimes)
{
    struct Case {
        Civil When;
        int32_t Ticks;
    };
    // Worked example: 1970 to 1972 have 365 + 365 + 366 = 1096 days, or 94694400 seconds, so the
    // last second of 1972 is 94694399. Times before 1970 are negative: 1968 and 1969 have 731
    // days, which gives -63158400.
    const Case cases[] = {
        {{1970, 1, 1}, 0},
        {{2012, 3, 1}, 1330560000},
        {{2000, 2, 29, 12, 0, 0}, 951825600},
        {{1972, 12, 31, 23, 59, 59}, 94694399},
        {{2038, 1, 19, 3, 14, 7}, std::numeric_limits<int32_t>::max()},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{1968, 1, 1}, -63158400},
        {{1901, 12, 13, 20, 45, 52}, std::numeric_limits<int32_t>::min()},
        // Past the 32-bit range the word wraps.
        {{2038, 1, 19, 3, 14, 8}, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        LocalTime* time = Make(c.When);
        EXPECT_EQ(time->GetTicks(), c.Ticks) << Text(time);
    }
}

TEST_F(LocalTimeTest, AddTicksCrossesDaysMonthsAndYears)
{
    struct Case {
        Civil From;
        int32_t Seconds;
        const char* Expected;
    };
    const Case cases[] = {
        {{2012, 2, 28}, 86400, "2012-02-29 00:00:00"},
        {{2013, 2, 28}, 86400, "2013-03-01 00:00:00"},
        {{2013, 1, 1}, -1, "2012-12-31 23:59:59"},
        {{2000, 2, 28}, 86400, "2000-02-29 00:00:00"},
        {{1972, 12, 30}, 86400, "1972-12-31 00:00:00"},
        {{1972, 12, 30}, 2 * 86400, "1973-01-01 00:00:00"},
        {{2011, 1, 30, 9, 30, 0}, 3 * 3600 + 45 * 60 + 15, "2011-01-30 13:15:15"},
        {{2012, 12, 31, 23, 0, 0}, 3600, "2013-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        LocalTime* from = Make(c.From);
        LocalTime* to = from->AddTicks(c.Seconds);
        // AddTicks must answer a new object and leave its receiver alone, as the message below
        // still prints the starting time.
        ASSERT_NE(to, from);
        EXPECT_EQ(Text(to), c.Expected) << Text(from) << " + " << c.Seconds;
        EXPECT_EQ(to->WeekDay + to->YearDay + to->Dst, 0);
    }
}

// Every day that 32-bit ticks can reach, against the C++ calendar: the tick
// count of a date and the date of a tick count agree both ways.
TEST_F(LocalTimeTest, AgreesWithTheCalendarOverTheWholeTickRange)
{
    using namespace std::chrono;
    LocalTime* epoch = Make({1970, 1, 1});
    // The tick range begins and ends part way through 13 December 1901 and 19 January 2038, so the
    // loop runs over the whole days between them and the product below cannot overflow.
    const int first = (sys_days {year {1901} / December / 14}).time_since_epoch().count();
    const int last = (sys_days {year {2038} / January / 18}).time_since_epoch().count();
    for (int day = first; day <= last; ++day) {
        const year_month_day date {sys_days {days {day}}};
        // Before 1970 the count is negative and the split into days has to round down: day -1
        // gives -82677, which is still 01:02:03 on 31 December 1969.
        const int32_t ticks = day * 86400 + 3723;  // 01:02:03
        LocalTime* time = epoch->AddTicks(ticks);
        const bool same = time->Year + 1900 == static_cast<int>(date.year()) &&
                          time->Month + 1 == static_cast<int>(static_cast<unsigned>(date.month())) &&
                          time->Day == static_cast<int>(static_cast<unsigned>(date.day())) && time->Hour == 1 &&
                          time->Minute == 2 && time->Second == 3;
        ASSERT_TRUE(same) << "day " << day << " gave " << Text(time);
        ASSERT_EQ(time->GetTicks(), ticks) << Text(time);
    }
}

// The calendar counts every year divisible by 4 as a leap year; among the
// century years only 2000 lies in the tick range, where that is right.
TEST_F(LocalTimeTest, EveryYearDivisibleByFourHasAFebruaryTwentyNinth)
{
    struct Case {
        int Year;
        int32_t FebruaryDays;
    };
    const Case cases[] = {{1900, 29}, {1999, 28}, {2000, 29}, {2012, 29}, {2013, 28}, {2100, 29}};
    for (const Case& c : cases) {
        LocalTime* march = Make({c.Year, 3, 1});
        LocalTime* february = Make({c.Year, 2, 1});
        // From 1 February to 1 March is the length of February, 29 days being 2505600 seconds. For
        // 1900 and 2100 the tick counts themselves lie outside 32 bits, but their wrapped distance
        // is still this small number.
        EXPECT_EQ(march->Difference(february), c.FebruaryDays * 86400) << c.Year;
    }
}

TEST_F(LocalTimeTest, DifferenceIsTheTickDistance)
{
    LocalTime* a = Make({2012, 3, 1, 0, 0, 10});
    LocalTime* b = Make({2012, 2, 29, 23, 59, 0});
    EXPECT_EQ(a->Difference(b), 70);
    EXPECT_EQ(b->Difference(a), -70);
    // A missing time is answered with -1 and not treated as the start of 1970.
    EXPECT_EQ(a->Difference(nullptr), -1);
    // Far apart times wrap like the tick word instead of overflowing.
    LocalTime* late = Make({2038, 1, 19, 3, 14, 7});
    LocalTime* early = Make({1901, 12, 13, 20, 45, 52});
    // The true distance is 4294967295 seconds, one less than 2 to the power 32, which as a signed
    // 32-bit word is -1.
    EXPECT_EQ(late->Difference(early), -1);
}

}  // namespace
