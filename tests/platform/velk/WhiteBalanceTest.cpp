// The white balance of a picture mode and input as the simulated middleware
// keeps it (product properties 0x36 to 0x38): a value never set reads as the
// middle of its range, also after a copy to every input and after a reset.

#include "PlatformTestFixture.h"

#include "platform/velk/VelkSystem.h"

#include <array>
#include <cstdint>

// The helpers have a namespace of their own: the test program compiles its
// files a batch at a time.
namespace PlatformWhiteBalance {

using namespace PlatformTest;

constexpr int32_t Preset = 2;  // Standard
constexpr int32_t Hdmi1 = 15;
constexpr int32_t Tuner = 0;

std::array<int32_t, 6> WhiteBalance(int32_t source)
{
    int32_t record[8] = {Preset, source};
    EXPECT_EQ(VELK_GetExtOemProperty(0x36, record), 0);
    return {record[2], record[3], record[4], record[5], record[6], record[7]};
}

class PlatformWhiteBalanceTest : public Fixture {};

TEST_F(PlatformWhiteBalanceTest, ValuesNeverSetReadAsTheMiddleOfTheirRange)
{
    const std::array<int32_t, 6> middle {};
    EXPECT_EQ(WhiteBalance(Tuner), middle);

    // One value set on the tuner; copied to every input, the others stay in
    // the middle there too.
    int32_t record[8] = {Preset, Tuner, 0, 0, 0, 7, 0, 0};
    ASSERT_EQ(VELK_SetExtOemProperty(0x36, reinterpret_cast<intptr_t>(record)), 0);
    int32_t copy[2] = {Preset, Tuner};
    ASSERT_EQ(VELK_SetExtOemProperty(0x37, reinterpret_cast<intptr_t>(copy)), 0);
    EXPECT_EQ(WhiteBalance(Hdmi1), (std::array<int32_t, 6> {0, 0, 0, 7, 0, 0}));

    // The reset of an input's white balance gives it the middle again.
    int32_t reset[2] = {Preset, Hdmi1};
    ASSERT_EQ(VELK_SetExtOemProperty(0x38, reinterpret_cast<intptr_t>(reset)), 0);
    EXPECT_EQ(WhiteBalance(Hdmi1), middle);
    EXPECT_EQ(WhiteBalance(Tuner), (std::array<int32_t, 6> {0, 0, 0, 7, 0, 0}));
}

}  // namespace PlatformWhiteBalance
