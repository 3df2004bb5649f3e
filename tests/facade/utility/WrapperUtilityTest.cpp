// The facade's small text, number, clock and bit functions, as tables.

#include "facade/utility/WrapperUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Brings both sides of a comparison to std::string, which gtest can print. Tables holding char16_t
// literals pass through it too, by way of Kit::String.
std::string Utf8(const Kit::String& text)
{
    return text.ToUtf8();
}

// The major number fills the upper 16 bits and the minor the lower 16: 7.2 is 7 * 65536 + 2 =
// 458754. A negative minor must not spill into the major, so 5 and -1 give 327680 + 65535 =
// 393215, and splitting has to restore the sign of each half. The last case takes both halves to
// their 16-bit limits.
TEST(WrapperUtilityTest, PackedChannelNumbers)
{
    struct Case {
        int32_t major, minor, packed;
    };
    const Case cases[] = {
        {5, -1, 393215}, {0, 0, 0}, {7, 2, 458754}, {-1, -1, -1}, {-2, -2, -65538}, {-32768, 32767, INT_MIN + 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor));
        EXPECT_EQ(Wrapper::UniteChannelNum(c.major, c.minor), c.packed);
        EXPECT_EQ(Wrapper::SplitChannelNum(c.packed, true), c.major);
        EXPECT_EQ(Wrapper::SplitChannelNum(c.packed, false), c.minor);
    }
}

TEST(WrapperUtilityTest, NumbersAndChannelsInTexts)
{
    // Text without digits reads as 0, and a number one above INT_MAX wraps to INT_MIN.
    const std::pair<const char*, int32_t> numbers[] = {
        {"-12", -12}, {"", 0}, {"-", 0}, {"007", 7}, {"2147483648", INT_MIN},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(Wrapper::String2Int(text), value) << text;

    struct Case {
        const char* text;
        const char* separator;
        Wrapper::ChannelNumber channel;
    };
    // A missing minor number is 0, whether or not the separator is there. A leading "-" is the
    // sign of the major number even when "-" is also the separator, so "-5" is -5 and not an empty
    // major followed by 5. The separator may be longer than one character.
    const Case cases[] = {
        {"7-2", "-", {7, 2}}, {"7-", "-", {7, 0}},      {"12", "-", {12, 0}},   {"-5", "-", {-5, 0}},
        {"", "-", {0, 0}},    {"15.12", ".", {15, 12}}, {"7--2", "--", {7, 2}},
    };
    for (const Case& c : cases) {
        const Wrapper::ChannelNumber channel = Wrapper::GetVirtualChannelByString(c.text, c.separator);
        EXPECT_EQ(channel.Major, c.channel.Major) << c.text;
        EXPECT_EQ(channel.Minor, c.channel.Minor) << c.text;
    }
}

TEST(WrapperUtilityTest, ListItems)
{
    struct Case {
        const char16_t* text;
        int32_t index;
        char16_t separator;
        const char16_t* item;
    };
    // Empty items keep their place, so item 1 of "a||c" is empty and not "c". An index below 0 or
    // past the last item gives an empty text, while a text without the separator is a single item
    // 0.
    const Case cases[] = {
        {u"a|b|c", 0, u'|', u"a"}, {u"a|b|c", 1, u'|', u"b"},
        {u"a|b|c", 2, u'|', u"c"}, {u"a|b|c", 3, u'|', u""},
        {u"a|b|c", -1, u'|', u""}, {u"abc", 0, u'|', u"abc"},
        {u"", 1, u'|', u""},       {u"a||c", 1, u'|', u""},
        {u"a,b", 1, u'|', u""},    {u"é|\u015C|c", 1, u'|', u"\u015C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(Wrapper::ParseStringItem(c.text, c.index, c.separator)), Utf8(c.item))
            << Utf8(c.text) << " " << c.index;
}

TEST(WrapperUtilityTest, ReplaceString)
{
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        const char* result;
    };
    // Replaced text is not searched again, or "x" to "xx" would never end. An empty search text
    // matches nothing and leaves the input as it was.
    const Case cases[] = {
        {"a%b%", "%", "10", "a10b10"},      {"x", "x", "xx", "xx"},
        {"%%", "%", "%%", "%%%%"},          {"abc", "", "Z", "abc"},
        {"abc", "d", "Z", "abc"},           {"", "%", "1", ""},
        {"Delete %?", "%", "", "Delete ?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(Wrapper::ReplaceString(c.text, c.find, c.replacement)), c.result) << c.text << " " << c.find;
}

TEST(WrapperUtilityTest, DaysOfTheWeek)
{
    struct Case {
        bool su, mo, tu, we, th, fr, sa;
        int32_t mask;
    };
    // Sunday is bit 0 and Saturday bit 6: Monday to Friday is 2 + 4 + 8 + 16 + 32 = 62, and the
    // weekend is 1 + 64 = 65.
    const Case cases[] = {
        {false, true, true, true, true, true, false, 62},    {true, false, false, false, false, false, true, 65},
        {true, true, true, true, true, true, true, 127},     {false, false, false, false, false, false, false, 0},
        {false, false, false, true, false, false, false, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrapper::GetDaysOfWeek(c.su, c.mo, c.tu, c.we, c.th, c.fr, c.sa), c.mask);

    // The second argument is a mask of days and not a day number: 2 is Monday, and 1 | 64 shares
    // no bit with 62.
    EXPECT_TRUE(Wrapper::IsWeekDayActive(62, 2));
    EXPECT_FALSE(Wrapper::IsWeekDayActive(62, 1 | 64));
    EXPECT_TRUE(Wrapper::IsWeekDayActive(65, 64));
}

TEST(WrapperUtilityTest, TwelveHourClock)
{
    struct Case {
        int32_t hour;
        Wrapper::ClockHour clock;
    };
    // Midnight and noon both show as 12 and differ only in IsAM. Hours are not range checked: -1
    // comes out as -1 - 12 = -13.
    const Case cases[] = {
        {0, {true, 12}},  {1, {true, 1}},    {11, {true, 11}},   {12, {false, 12}},
        {13, {false, 1}}, {23, {false, 11}}, {-1, {false, -13}},
    };
    for (const Case& c : cases) {
        const Wrapper::ClockHour clock = Wrapper::Convert24HourToAMPM(c.hour);
        EXPECT_EQ(clock.IsAM, c.clock.IsAM) << c.hour;
        EXPECT_EQ(clock.Hour, c.clock.Hour) << c.hour;
    }
    // Converting there and back must return each hour of the day, including 0 and 12, where the
    // shown hour is not the hour modulo 12.
    for (int32_t hour = 0; hour < 24; ++hour) {
        const Wrapper::ClockHour clock = Wrapper::Convert24HourToAMPM(hour);
        EXPECT_EQ(Wrapper::ConvertAMPMTo24Hour(clock.Hour, clock.IsAM), hour);
    }

    struct Text {
        int32_t hour, minute;
        const char* text;
    };
    const Text texts[] = {{7, 5, "07:05AM"}, {0, 30, "12:30AM"}, {23, 59, "11:59PM"}, {12, 0, "12:00PM"}};
    for (const Text& t : texts)
        EXPECT_EQ(Utf8(Wrapper::GetTimeAMPM(t.hour, t.minute)), t.text);
}

TEST(WrapperUtilityTest, CentringAndBits)
{
    struct Box {
        int32_t outerWidth, outerHeight, innerWidth, innerHeight;
        Kit::Point position;
    };
    // Half the difference is rounded toward zero: 659 / 2 is 329, -1 / 2 is 0 and -3 / 2 is -1,
    // where a right shift would give -1 and -2. In the last box the difference is 4294967295,
    // which needs more than 32 bits before it is halved to INT_MAX.
    const Box boxes[] = {
        {960, 540, 301, 100, {329, 220}},
        {100, 100, 101, 103, {0, -1}},
        {INT_MAX, 0, INT_MIN, 0, {INT_MAX, 0}},
    };
    for (const Box& b : boxes)
        EXPECT_EQ(Wrapper::GetCenterPosition(b.outerWidth, b.outerHeight, b.innerWidth, b.innerHeight), b.position);

    struct Bit {
        int32_t value, bit;
        bool on;
        int32_t result;
        bool wasSet;
    };
    // Bit 31 is the sign bit, so setting it in 0 gives INT_MIN and clearing it in -1 gives
    // INT_MAX. Positions outside 0 to 31 leave the value alone and read as not set.
    const Bit bits[] = {
        {0, 3, true, 8, false},         {0xFF, 0, false, 0xFE, true}, {0, 31, true, INT_MIN, false},
        {-1, 31, false, INT_MAX, true}, {5, 32, true, 5, false},      {5, -1, false, 5, false},
    };
    for (const Bit& b : bits) {
        SCOPED_TRACE(std::to_string(b.value) + " bit " + std::to_string(b.bit));
        EXPECT_EQ(Wrapper::SetBit(b.value, b.bit, b.on), b.result);
        // Asks about the value before the change, so 0xFF has bit 0 set although the result 0xFE
        // has not.
        EXPECT_EQ(Wrapper::IsBitSet(b.value, b.bit), b.wasSet);
    }
    EXPECT_EQ(Wrapper::Bool2Int(true), 1);
    EXPECT_EQ(Wrapper::Bool2Int(false), 0);
    // -2 is negative and has its lowest bit clear, so neither a test for above zero nor one of bit
    // 0 would pass.
    EXPECT_TRUE(Wrapper::Int2Bool(-2));
    EXPECT_FALSE(Wrapper::Int2Bool(0));
}

}  // namespace
