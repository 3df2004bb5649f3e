/*
 * Small conversions between the integers, texts and flags that screens handle, each working from
 * its arguments alone, except that GetTimeAMPM also reads the current language. Text is turned
 * into numbers through the settings store's parser, so channel texts follow its rules.
 * GetDaysOfWeek builds its mask with SetBit, and GetTimeAMPM relies on Convert24HourToAMPM for the
 * hour. Arithmetic that could overflow a signed 32-bit value is done unsigned or in 64 bits.
 */
#include "facade/utility/WrapperUtility.h"

#include "core/store/PersistentDataStore.h"
#include "kit/runtime/Runtime.h"
#include "resources/strings/Strings.h"

namespace Wrapper {

int32_t UniteChannelNum(int32_t major, int32_t minor)
{
    // Without the mask a negative minor would spill its sign bits over the major: 7 and -1 pack to
    // 0x0007FFFF. Only the low 16 bits of either number survive.
    return static_cast<int32_t>((static_cast<uint32_t>(major) << 16) | (static_cast<uint32_t>(minor) & 0xFFFFu));
}

int32_t SplitChannelNum(int32_t packed, bool isMajor)
{
    if (isMajor)
        return packed >> 16;
    // The cast brings the sign back: low bits 0xFFFF give -1, and a minor packed as 40000 comes
    // back as -25536.
    return static_cast<int16_t>(packed & 0xFFFF);
}

int32_t String2Int(const Kit::String& text)
{
    return PersistentData::TextToInt(text.View());
}

ChannelNumber GetVirtualChannelByString(const Kit::String& text, const Kit::String& separator)
{
    const int32_t at = text.Find(separator);
    if (at <= 0)
        return {String2Int(text), 0};
    // The minor number is whatever follows the whole separator, however long
    // the separator is.
    const int32_t rest = text.Length() - at - separator.Length();
    // "12-34" has its separator at 2 and rest = 5 - 2 - 1 = 2, so the two halves are "12" and
    // "34".
    return {String2Int(text.Left(at)), rest > 0 ? String2Int(text.Right(rest)) : 0};
}

Kit::String ParseStringItem(const Kit::String& text, int32_t index, char16_t separator)
{
    return Kit::String(PersistentData::TextItem(text.View(), index, separator));
}

Kit::String ReplaceString(const Kit::String& text, const Kit::String& find, const Kit::String& replacement)
{
    // The kit's replacement scans the original text only, so a replacement
    // that contains the searched text is not searched again, and an empty
    // search text changes nothing.
    return text.Replace(find, replacement);
}

int32_t GetDaysOfWeek(bool sunday, bool monday, bool tuesday, bool wednesday, bool thursday, bool friday, bool saturday)
{
    // The order here fixes the bit numbers: Monday and Friday alone give 2 + 32 = 34.
    const bool days[] = {sunday, monday, tuesday, wednesday, thursday, friday, saturday};
    int32_t mask = 0;
    for (int32_t day = 0; day < 7; ++day)
        mask = SetBit(mask, day, days[day]);
    return mask;
}

bool IsWeekDayActive(int32_t mask, int32_t dayBits)
{
    // dayBits is a mask, not a day number, and one shared day is enough: mask 34 matches 32
    // (Friday).
    return (mask & dayBits) != 0;
}

ClockHour Convert24HourToAMPM(int32_t hour)
{
    if (hour == 0)
        return {true, 12};
    // As unsigned, a negative hour becomes a huge value and fails this test, so only 1 to 11 pass.
    if (static_cast<uint32_t>(hour) < 12u)
        return {true, hour};
    if (hour == 12)
        return {false, 12};
    // 23 gives 11 PM; the unsigned subtraction wraps instead of overflowing for extreme negative
    // hours.
    return {false, static_cast<int32_t>(static_cast<uint32_t>(hour) - 12u)};
}

int32_t ConvertAMPMTo24Hour(int32_t hour, bool isAM)
{
    if (isAM)
        return hour == 12 ? 0 : hour;
    return hour == 12 ? 12 : static_cast<int32_t>(static_cast<uint32_t>(hour) + 12u);
}

Kit::String GetTimeAMPM(int32_t hour24, int32_t minute)
{
    const ClockHour hour = Convert24HourToAMPM(hour24);
    return Kit::String::FromInt(hour.Hour, 2, u'0') + ":" + Kit::String::FromInt(minute, 2, u'0') +
           Kit::String((hour.IsAM ? Strings::SID_AM : Strings::SID_PM).Get(Kit::GetLanguage()));
}

Kit::Point GetCenterPosition(int32_t outerWidth, int32_t outerHeight, int32_t innerWidth, int32_t innerHeight)
{
    // Widened so that no pair of sizes can overflow the difference.
    const auto half = [](int32_t outer, int32_t inner) {
        // 100 around 40 gives 30; an inner box larger than the outer gives a negative offset, 40
        // around 45 giving -2.
        return static_cast<int32_t>((static_cast<int64_t>(outer) - inner) / 2);
    };
    return {half(outerWidth, innerWidth), half(outerHeight, innerHeight)};
}

bool IsBitSet(int32_t value, int32_t bit)
{
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, hence the range
    // check first.
    if (bit < 0 || bit > 31)
        return false;
    return ((static_cast<uint32_t>(value) >> bit) & 1u) != 0;
}

int32_t SetBit(int32_t value, int32_t bit, bool on)
{
    if (bit < 0 || bit > 31)
        return value;
    // The one is unsigned so that bit 31 can be formed without touching a sign bit.
    const uint32_t mask = 1u << bit;
    const uint32_t bits = static_cast<uint32_t>(value);
    return static_cast<int32_t>(on ? bits | mask : bits & ~mask);
}

int32_t Bool2Int(bool flag)
{
    return flag ? 1 : 0;
}

bool Int2Bool(int32_t value)
{
    return value != 0;
}

}  // namespace Wrapper
