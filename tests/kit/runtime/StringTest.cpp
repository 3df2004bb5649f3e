/*
 * These tests cover the kit's string class and its C interface: editing, searching, number
 * formatting, conversion between encodings, buffer sharing and handle ownership. Positions and
 * lengths count 16-bit characters, not UTF-8 bytes, while expected results are mostly compared as
 * UTF-8. The editing cases run from a table, and the others call the class directly. None of it
 * needs the runtime fixture, so there is no object count or log to set up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "kit/runtime/KitC.h"
#include "kit/runtime/String.h"

namespace {

using Kit::String;

// Make is a function so that the string is built inside the checking loop, where Name can label a
// failure.
struct Case {
    const char* Name;
    std::function<String()> Make;
    const char* Expected;  // UTF-8
};

TEST(KitStringTest, Operations)
{
    // The text has 19 characters, with "de" at 9 and 10. Each accented letter counts as one, so
    // Left(8) gives "Réglages".
    const String text = "Réglages de l'écran";
    // Out-of-range arguments are clamped: Middle(-4, 3) starts at 0 and still takes three
    // characters. A padded width includes the sign, and zeros go after it, so -7 at width 4 gives
    // "-007".
    const Case cases[] = {
        {"concatenate", [] { return String("Vol") + String("ume ") + u'¡'; }, "Volume ¡"},
        {"empty plus", [] { return String() + String("x"); }, "x"},
        {"left", [&] { return text.Left(8); }, "Réglages"},
        {"left past end", [&] { return text.Left(500); }, "Réglages de l'écran"},
        {"left negative", [&] { return text.Left(-3); }, ""},
        {"right", [&] { return text.Right(5); }, "écran"},
        {"middle", [&] { return text.Middle(9, 2); }, "de"},
        {"middle clamped", [&] { return text.Middle(-4, 3); }, "Rég"},
        {"middle past end", [&] { return text.Middle(30, 2); }, ""},
        {"lower", [] { return String("ÀÉÎÕÜ ÑÇŒŸ Key").Lower(); }, "àéîõü ñçœÿ key"},
        {"upper", [] { return String("àéîõü ñçœÿ key ß").Upper(); }, "ÀÉÎÕÜ ÑÇŒŸ KEY ß"},
        {"replace all", [] { return String("a-b-c").Replace("-", " + "); }, "a + b + c"},
        {"replace first", [] { return String("2011-05-01T12:30T").Replace("T", " ", 1); }, "2011-05-01 12:30T"},
        {"replace absent", [] { return String("abc").Replace("x", "y"); }, "abc"},
        {"insert", [] { return String("1234").Insert(2, "-"); }, "12-34"},
        {"remove", [] { return String("12345").Remove(1, 3); }, "15"},
        {"int", [] { return String::FromInt(-42); }, "-42"},
        {"int zero padded", [] { return String::FromInt(7, 3, u'0'); }, "007"},
        {"negative zero padded", [] { return String::FromInt(-7, 4, u'0'); }, "-007"},
        {"space padded", [] { return String::FromInt(-7, 4); }, "  -7"},
        {"plus sign", [] { return String::FromInt(5, 0, u' ', true); }, "+5"},
        {"width exceeded", [] { return String::FromInt(123456, 3, u'0'); }, "123456"},
        {"int64 minimum", [] { return String::FromInt(INT64_MIN); }, "-9223372036854775808"},
        {"char", [] { return String::FromChar(u'é', 3); }, "ééé"},
        {"ansi", [] { return String::FromAnsi("caf\xe9"); }, "café"},
        {"surrogate pair", [] { return String("a😀b").Middle(1, 2); }, "😀"},
        {"invalid utf-8",
         [] {
             // The literal is split because "b" is a hex digit and would otherwise extend the \xff
             // escape. The invalid byte and the lead byte cut off at the end each become one
             // U+FFFD, which is EF BF BD in UTF-8.
             return String::FromUtf8("a\xff"
                                     "b\xc3");
         },
         "a\xef\xbf\xbd"
         "b\xef\xbf\xbd"},
        {"overlong utf-8", [] { return String::FromUtf8("\xc0\xaf"); }, "\xef\xbf\xbd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Make().ToUtf8(), c.Expected) << c.Name;
}

TEST(KitStringTest, QueriesAndComparison)
{
    const String text = "Canal 5 – Noticias";
    EXPECT_EQ(text.Length(), 18);
    EXPECT_EQ(text.CharAt(8), u'–');
    // The last valid index is 17; reading just past either end gives 0.
    EXPECT_EQ(text.CharAt(18), 0);
    EXPECT_EQ(text.CharAt(-1), 0);
    EXPECT_EQ(text.Find(u'a'), 1);
    // The search starts at index 2, so it passes over the "a" at 1 and finds the one at 3.
    EXPECT_EQ(text.Find(u'a', 2), 3);
    EXPECT_EQ(text.Find(u'z'), -1);
    EXPECT_EQ(text.Find("Noticias"), 10);
    EXPECT_EQ(text.Find("as", 10), 16);
    // A start beyond the end finds nothing, whereas an empty search text is found at once at 0.
    EXPECT_EQ(text.Find("a", 40), -1);
    EXPECT_EQ(text.Find(""), 0);

    EXPECT_TRUE(String("abc") == "abc");
    EXPECT_TRUE(String() == "");
    EXPECT_TRUE(String("abc") < String("abd"));
    EXPECT_TRUE(String("ab") < String("abc"));
    EXPECT_TRUE(String("Z") < String("a"));  // ordinal, by character code
    EXPECT_EQ(String("b").Compare("a"), 1);
    EXPECT_EQ(String("a").Compare("b"), -1);
    EXPECT_TRUE(String().IsEmpty());
    EXPECT_TRUE(String("").IsEmpty());
}

TEST(KitStringTest, CopiesShareOneBuffer)
{
    String a = "Volume";
    String b = a;
    // Equal character pointers prove that both strings use the same buffer.
    EXPECT_EQ(a.Chars(), b.Chars());
    String c = b.Left(6);  // the whole string: no copy either
    EXPECT_EQ(c.Chars(), a.Chars());
    // Assigning to a gives it another buffer and leaves the shared one untouched for b and c.
    a = "Other";
    EXPECT_EQ(b, "Volume");
}

TEST(KitStringTest, EightBitTextAtThePlatformBoundary)
{
    EXPECT_EQ(String("Año").ToAnsi(), "A\xf1o");
    // Œ is U+0152 and has no place in the single-byte range, so it becomes "?". The emoji is a
    // surrogate pair and gives two.
    EXPECT_EQ(String("Œuvre 😀").ToAnsi(), "?uvre ??");  // one byte per 16-bit character

    // The split keeps the "a" of "al" from being read as part of the \xf1 escape.
    KitString s = KitNewStringAnsi("Se\xf1"
                                   "al");
    EXPECT_EQ(KitGetStringLength(s), 5);
    // Retaining returns the same handle with one more reference, so s and t each need a release,
    // and the string outlives the first one.
    KitString t = KitRetainString(s);
    EXPECT_EQ(t, s);
    KitReleaseString(s);
    char buffer[4];
    // Four bytes hold three characters and the closing zero, so "Señal" is cut to "Señ", and the
    // result does not count the zero.
    EXPECT_EQ(KitStringToAnsi(t, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Se\xf1");
    // FromC leaves the caller's reference in place, so t is still released below. AdoptC takes the
    // reference over, which is why w has no release.
    EXPECT_EQ(String::FromC(t).ToUtf8(), "Señal");
    KitReleaseString(t);

    const uint16_t wide[] = {0x48, 0xE9, 0x20AC, 0};
    KitString w = KitNewString(wide);
    EXPECT_EQ(String::AdoptC(w).ToUtf8(), "Hé€");
    // A null handle acts as an empty string, and the conversion still writes the closing zero over
    // the earlier buffer contents.
    EXPECT_EQ(KitGetStringLength(nullptr), 0);
    EXPECT_EQ(KitStringToAnsi(nullptr, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

}  // namespace
