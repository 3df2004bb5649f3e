// The set's key driver while the front panel is locked: the panel's buttons
// other than Power reach the program as the panel-lock notice; the remote's
// keys and the panel's Power pass unchanged, and unlocking gives the buttons
// back.

#include "PlatformTestFixture.h"

#include "platform/sim/Simulation.h"
#include "platform/velk/Velk.h"

namespace {

using namespace PlatformTest;

class FrontPanelLockTest : public AwakeFixture {};

TEST_F(FrontPanelLockTest, LockedPanelButtonsBecomeThePanelLockNotice)
{
    struct Case {
        const char* Name;
        int Code;
        int Unlocked, Locked;
    };
    const Case cases[] = {
        {"panel Power", 255, 255, 255}, {"panel Vol+", 256, 256, 262},    {"panel Vol-", 257, 257, 262},
        {"panel CH+", 258, 258, 262},   {"panel CH-", 259, 259, 262},     {"panel Menu", 260, 260, 262},
        {"panel Input", 261, 261, 262}, {"remote VOLUME_UP", 34, 34, 34}, {"remote POWER", 2, 2, 2},
    };
    for (int8_t locked : {0, 1, 0}) {
        ASSERT_EQ(VELK_SetFrontPanelLockState(locked), VELK_OK);
        for (const Case& c : cases)
            EXPECT_EQ(Sim::PassedKeyCode(c.Code), locked ? c.Locked : c.Unlocked)
                << c.Name << " locked " << int {locked};
    }
}

}  // namespace
