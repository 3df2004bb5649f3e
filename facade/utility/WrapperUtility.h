#pragma once

#include "kit/runtime/Geometry.h"
#include "kit/runtime/String.h"

#include <cstdint>

// Small pure functions of the generic TV facade that screens all over the
// user interface use: packed channel numbers, numbers and list items in texts,
// text replacement, day-of-week masks, the 12-hour clock, centring a box and
// bit tests. None of them touches the middleware or the facade's state.
namespace Wrapper {

// A channel number as a major and a minor number.
struct ChannelNumber {
    int32_t Major = 0;
    int32_t Minor = 0;
    friend bool operator==(const ChannelNumber&, const ChannelNumber&) = default;
};

// An hour of the 12-hour clock (Hour 1 to 12 for hours 0 to 23).
struct ClockHour {
    bool IsAM = true;
    int32_t Hour = 12;
    friend bool operator==(const ClockHour&, const ClockHour&) = default;
};

// A channel packed into one integer, as the integer channel properties carry
// it: the major number in the high 16 bits, the minor number in the low 16.
int32_t UniteChannelNum(int32_t major, int32_t minor);
// The major number (high 16 bits, sign kept) or the minor number (low 16
// bits as a signed 16-bit number) of a packed channel.
int32_t SplitChannelNum(int32_t packed, bool isMajor);

// Decimal text to a number, read as the settings store reads its values: an
// empty text gives 0, a leading "-" negates, other characters are not checked.
int32_t String2Int(const Kit::String& text);
// "7-2" with separator "-" gives {7, 2}, "7-" gives {7, 0}, "12" gives
// {12, 0}; a separator at the very start counts as none ("-5" gives {-5, 0}).
ChannelNumber GetVirtualChannelByString(const Kit::String& text, const Kit::String& separator);
// The index-th item (from 0) of a list separated by the separator character;
// empty for a negative index and past the last item.
Kit::String ParseStringItem(const Kit::String& text, int32_t index, char16_t separator);
// Every occurrence of find replaced; a replacement is never searched again.
// An empty find leaves the text as it is.
Kit::String ReplaceString(const Kit::String& text, const Kit::String& find, const Kit::String& replacement);

// The mask of the days whose flags are true: bit 0 Sunday (1) to bit 6
// Saturday (64), the week-day numbering of the calendar records.
int32_t GetDaysOfWeek(bool sunday, bool monday, bool tuesday, bool wednesday, bool thursday, bool friday,
                      bool saturday);
bool IsWeekDayActive(int32_t mask, int32_t dayBits);

// 0 is 12 AM, 1 to 11 AM, 12 is 12 PM; any other value (also a negative one)
// is PM with 12 taken off.
ClockHour Convert24HourToAMPM(int32_t hour);
// AM: 12 gives 0, other hours stay; PM: 12 stays, other hours gain 12.
int32_t ConvertAMPMTo24Hour(int32_t hour, bool isAM);
// "07:05AM", "12:30AM", "11:59PM": two-digit hour and minute, then the AM or
// PM text of the current language.
Kit::String GetTimeAMPM(int32_t hour24, int32_t minute);

// The position that centres an inner box in an outer one (halves truncated
// toward zero).
Kit::Point GetCenterPosition(int32_t outerWidth, int32_t outerHeight, int32_t innerWidth, int32_t innerHeight);

// Bit operations on bit numbers 0 to 31; any other bit number is never set and
// leaves the value unchanged.
bool IsBitSet(int32_t value, int32_t bit);
int32_t SetBit(int32_t value, int32_t bit, bool on);
int32_t Bool2Int(bool flag);
bool Int2Bool(int32_t value);

}  // namespace Wrapper
