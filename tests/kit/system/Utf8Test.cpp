// Text from outside decoded strictly, and the URI text that stands for a
// name's very bytes.

#include "kit/system/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Utf8, BytesThatAreNoUtf8DecodeToTheStandIn)
{
    struct Case {
        const char* Name;
        std::string Bytes;
        std::u16string Text;
    };
    const Case cases[] = {
        {"plain", "photo.jpg", u"photo.jpg"},
        {"two-byte letters", "caf\xc3\xa9", u"café"},
        {"beyond 16 bits", "\xf0\x9f\x98\x80", u"\U0001F600"},
        // A lead byte whose continuation bytes are missing takes none of the
        // bytes after it.
        {"lone lead byte", "lone-\xe2.jpg", u"lone-\uFFFD.jpg"},
        {"cut at the end", "end\xe2\x82", u"end\uFFFD"},
        {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
        // Overlong forms of "." and "/" are no dots and no slash.
        {"overlong dots and slash", "\xc0\xae\xc0\xae\xc0\xaf", u"\uFFFD\uFFFD\uFFFD"},
        {"overlong three bytes", "\xe0\x80\xaf", u"\uFFFD"},
        {"encoded surrogate", "\xed\xa0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD"},
        {"not a lead byte", "\xff\xfe", u"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kit::DecodeUtf8(c.Bytes), c.Text) << c.Name;
}

TEST(Utf8, EveryNameHasAnAsciiUriTextThatGivesBackItsBytes)
{
    struct Case {
        std::string Bytes;
        const char* Text;
    };
    const Case cases[] = {
        {"/mnt/removable/usba/My Photos/a.jpg", "/mnt/removable/usba/My Photos/a.jpg"},
        {"50%.jpg", "50%25.jpg"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"lone-\xe2.jpg", "lone-%E2.jpg"},
        {"\xc0\xae\xc0\xae\xc0\xaf", "%C0%AE%C0%AE%C0%AF"},
        {"tab\there\n", "tab%09here%0A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string text = Kit::EncodeUriBytes(c.Bytes);
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(Kit::DecodeUriBytes(text), c.Bytes);
    }
}

TEST(Utf8, AUriTextIsReadBackAsTheBytesItStandsFor)
{
    struct Case {
        const char* Text;
        std::optional<std::string> Bytes;
    };
    const Case cases[] = {
        {"a%2Fb", "a/b"},
        {"%2e%2E", ".."},
        // A "%" without two hexadecimal digits stands for itself.
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz", "%zz"},
        // No name holds a zero byte: a path cut short there would name
        // another file.
        {"a.jpg%00.txt", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kit::DecodeUriBytes(c.Text), c.Bytes) << c.Text;
}

}  // namespace
