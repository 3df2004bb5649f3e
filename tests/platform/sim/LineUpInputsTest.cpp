// The input lines of the line-up: an HDMI-CEC device's name and the 3D
// format the input's player sends.

#include "platform/sim/LineUp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LineUpInputs, AnInputCarriesItsDeviceAndItsThreeDFormat)
{
    // Device and Format3D are compared for kept lines only; in the refused rows they are fillers.
    // A kept line without a name gives an empty device, and one without "3d=" gives format 1. The
    // rows put the upper limit between 4, which is kept, and 5, which drops the whole line.
    const struct {
        const char* Line;
        bool Kept;
        const char* Device;
        int32_t Format3D;
    } cases[] = {
        {"input 15 1 \"BD Player\"", true, "BD Player", 1},
        {"input 17 1 3d=2", true, "", 2},
        {"input 17 1 \"3D Player\" 3d=4", true, "3D Player", 4},
        {"input 17 1 3d=5", false, "", 1},
        {"input 17 1 3d=x", false, "", 1},
        {"input 17 1 \"3D Player\" extra", false, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        Sim::LineUp lineUp;
        // Keeps the reader's reports of refused lines out of the test's output. Each capture is
        // ended before the next row, since gtest allows only one at a time.
        testing::internal::CaptureStderr();
        lineUp.Parse(std::string(c.Line) + "\n", "test");
        testing::internal::GetCapturedStderr();
        if (!c.Kept) {
            EXPECT_TRUE(lineUp.Inputs.empty());
            continue;
        }
        ASSERT_EQ(lineUp.Inputs.size(), 1u);
        EXPECT_EQ(lineUp.Inputs[0].Device, c.Device);
        EXPECT_EQ(lineUp.Inputs[0].Format3D, c.Format3D);
    }
}

}  // namespace
