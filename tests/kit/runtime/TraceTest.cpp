// Console lines show the control bytes of text that came from outside.

#include "kit/runtime/Kit.h"
#include "kit/system/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ConsoleLines, ControlBytesAreShownNotSent)
{
    const struct {
        std::string In;
        std::string Out;
    } cases[] = {
        {"BBC One", "BBC One"},
        {"\x1B[2Jcleared", "\\x1B[2Jcleared"},
        {"two\nlines\r", "two\\x0Alines\\x0D"},
        {std::string("nul\0byte\x7F", 9), "nul\\x00byte\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kit::ConsoleText(c.In), c.Out) << c.Out;

    std::vector<std::string> lines;
    const Kit::TraceSink old = Kit::SetTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    Kit::Trace("Device name", Kit::String::FromAnsi("TV\x1B]0;owned\x07"));
    Kit::SetTraceSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Device name TV\\x1B]0;owned\\x07");
}

// The check runs eight bytes at a time: every byte value, at every place of
// a line long enough for two words and a tail, on either side of bytes that
// are safe, including bytes just above and below the unsafe ones.
TEST(ConsoleLines, EveryUnsafeByteIsFoundWhereverItStands)
{
    for (int value = 0; value < 256; ++value) {
        const bool safe = value >= 0x20 && value != 0x7F && value != '\\';
        for (const char filler : {'a', '\x21', '\x7E', '\x80', '\xFF', '['}) {
            for (std::size_t place = 0; place < 19; ++place) {
                std::string line(19, filler);
                line[place] = static_cast<char>(value);
                ASSERT_EQ(Kit::IsConsoleSafe(line), safe) << "byte " << value << " at " << place;
                ASSERT_EQ(Kit::ConsoleText(line) == line, safe) << "byte " << value << " at " << place;
            }
        }
    }
    EXPECT_TRUE(Kit::IsConsoleSafe(""));
}

}  // namespace
