// The weekday and day-mask rules every timer screen applies.

#include "recording/record/TimerRules.h"

#include <gtest/gtest.h>

namespace {

TEST(TimerRules, WeekDayOfDates)
{
    struct Case {
        int32_t Year, Month, Day, WeekDay;
    };
    const Case cases[] = {
        {2011, 1, 30, 0},                     // January counts as month 13 of the year before
        {2000, 3, 1, 3},                      // a negative sum, made positive with the same remainder
        {2012, 3, 5, 1},   {2012, 2, 29, 3},  // a leap day
        {2026, 12, 18, 5}, {1900, 1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Record::GetWeekDay(c.Year, c.Month, c.Day), c.WeekDay) << c.Year << "-" << c.Month << "-" << c.Day;
}

TEST(TimerRules, DayMaskOfEachRepeatType)
{
    struct Case {
        int32_t TimesType, WeekDay, Mask;
    };
    const Case cases[] = {
        {Record::TimesTypeEveryday, 3, 0x7F},
        {Record::TimesTypeDaily, 3, 0x3E},      // Monday to Friday
        {Record::TimesTypeWeekendly, 3, 0x41},  // Sunday and Saturday
        {Record::TimesTypeOnce, 4, 1 << 4},
        {Record::TimesTypeWeekly, 5, 1 << 5},
        {Record::TimesTypeNone, 5, 0x55},  // unchanged
        {6, 5, 0x55},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Record::DayMaskOf(c.TimesType, c.WeekDay, 0x55), c.Mask) << "type " << c.TimesType;
}

}  // namespace
