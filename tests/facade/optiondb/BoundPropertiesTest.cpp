// The settings object's picture properties that the options bind: what each
// setter hands the middleware.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

namespace {

using testing::ElementsAre;

// Checks what the picture setters pass on, using three kinds of evidence. The frame-rate test
// reads the recorded middleware calls, the super resolution test reads the middleware's level, and
// the aspect test compares the middleware's mode with the value cached in the settings object.
class BoundPropertiesTest : public OptionDatabaseTest::Fixture {};

TEST_F(BoundPropertiesTest, MotionProcessingOnSelectsItsModeAndReadsBackAsOn)
{
    Settings->OnSetFrcMode(1);
    Settings->OnSetFrcMode(0);
    Settings->OnSetFrcMode(3);
    // Only 1 is translated, to 6; 0 and 3 pass unchanged. The getter then reports mode 3 as 1.
    EXPECT_THAT(Calls("VELK_SetFrcMode"),
                ElementsAre("VELK_SetFrcMode(6)", "VELK_SetFrcMode(0)", "VELK_SetFrcMode(3)"));
    EXPECT_EQ(Settings->OnGetFrcMode(), 1);
}

TEST_F(BoundPropertiesTest, SuperResolutionSwitchKeepsTheStrength)
{
    struct Case {
        int32_t Level;
        int32_t Status;
        int32_t Written;
    };
    // Levels 1 to 5 mean off and 6 to 10 mean on, five apart: 8 switched off becomes 3, and 3
    // switched on becomes 8. A level already on the right side stays, as 3 does when switched off.
    const Case cases[] = {{8, 0, 3}, {3, 0, 3}, {3, 1, 8}, {8, 1, 8}, {5, 1, 10}, {6, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.Level << ", status " << c.Status);
        VELK_SetSuperResolutionLevel(0, c.Level);
        Settings->OnSetSuperResolutionStatus(c.Status);
        EXPECT_EQ(VELK_GetSuperResolutionLevel(0), c.Written);
        EXPECT_EQ(Settings->OnGetSuperResolutionStatus(), c.Written > 5 ? 1 : 0);
    }
}

TEST_F(BoundPropertiesTest, AspectSwitchesAreBitsOfThePreferredViewMode)
{
    // Bit 0x100 is automatic aspect and 0x200 is the 4:3 stretch; the low part, 3, survives both
    // switches.
    Settings->OnSetPreferViewMode(0x203);
    Settings->OnSetAutoAspect(1);
    EXPECT_EQ(Settings->GetPreferViewMode(), 0x303);
    EXPECT_EQ(Settings->OnGetAutoAspect(), 1);
    EXPECT_EQ(Settings->OnGetStretch43(), 1);
    Settings->OnSetStretch43(0);
    EXPECT_EQ(Settings->GetPreferViewMode(), 0x103);
    EXPECT_EQ(Settings->OnGetStretch43(), 0);

    // While the OSD lock is on the middleware keeps its mode; the cache moves.
    Settings->SetOSDLock(true);
    Settings->OnSetAutoAspect(0);
    Settings->SetOSDLock(false);
    EXPECT_EQ(Settings->OnGetAutoAspect(), 1);
    EXPECT_EQ(Settings->AutoAspect, 0);
}

}  // namespace
