/*
 * Checks two service functions by the platform calls they make: choosing a model by its table row,
 * and leaving the factory mode. The calls are compared as whole lists, so an extra or missing call
 * fails as well as a wrong argument. The log is cleared after the preparation, which keeps those
 * calls out of the comparison.
 */
#include "factory/command/FactoryCommand.h"
#include "platform/plix/Plix.h"

#include "PlatformTestFixture.h"

#include <string>
#include <vector>

namespace {

using Factory = PlatformTest::Fixture;

TEST_F(Factory, SelectModelSetsTheRowsPropertiesAndGroup)
{
    struct Case {
        int32_t Row;
        std::vector<std::string> Calls;
    };
    const Case cases[] = {
        {0, {"PLIX_SetCustomizedProperty(18, 33)", "PLIX_SetCustomizedProperty(19, 6)", "CHIP_SetModel(3)"}},
        {6, {"PLIX_SetCustomizedProperty(18, 68)", "PLIX_SetCustomizedProperty(19, 12)", "CHIP_SetModel(0)"}},
        {12, {"PLIX_SetCustomizedProperty(18, 83)", "PLIX_SetCustomizedProperty(19, 11)", "CHIP_SetModel(2)"}},
        // Outside the table nothing is set.
        {13, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        Sim::TestMode::ClearCallLog();
        // The return value is 1 even for rows 13 and -1, so it does not tell whether a model was
        // set.
        EXPECT_EQ(ServiceSelectModel(c.Row), 1);
        // The PLIX_ calls are gathered before the CHIP_ ones, so the order between the two groups
        // is not checked.
        std::vector<std::string> calls = Sim::TestMode::CallLog("PLIX_");
        for (const std::string& call : Sim::TestMode::CallLog("CHIP_"))
            calls.push_back(call);
        EXPECT_EQ(calls, c.Calls) << "row " << c.Row;
    }
}

TEST_F(Factory, ExitModeRestoresTheSetAndClearsTheStoredFlag)
{
    PLIX_SetCustomizedProperty(26, 1);
    Sim::TestMode::ClearCallLog();
    EXPECT_EQ(FactoryCommandExitMMode(), 1);
    const std::vector<std::string> expected = {
        "PLIX_GetModelInfo(&)",
        "CHIP_ControlPrintf(1)",
        "PLIX_Led_SetState(1)",
        "RiloCore_GpioSetPin(75, 0)",
        "PLIX_GetCustomizedProperty(26, &)",
        "PLIX_SetCustomizedProperty(26, 0)",
    };
    std::vector<std::string> calls;
    // Calls beginning with BKNI_ are left out; the others must match in number and order.
    for (const std::string& call : Sim::TestMode::CallLog())
        if (call.rfind("BKNI_", 0) != 0)
            calls.push_back(call);
    EXPECT_EQ(calls, expected);

    // Already cleared: the flag is only read; a platform that keeps its prints
    // (type 3) is left alone.
    PlixModelInfo info {};
    info.PlatformType = 3;
    Sim::TestMode::SetOut(
        "PLIX_GetModelInfo", 0,
        std::vector<uint8_t>(reinterpret_cast<uint8_t*>(&info), reinterpret_cast<uint8_t*>(&info) + sizeof info));
    Sim::TestMode::ClearCallLog();
    FactoryCommandExitMMode();
    EXPECT_EQ(Sim::TestMode::CallCount("CHIP_ControlPrintf"), 0u);
    EXPECT_EQ(Sim::TestMode::CallCount("PLIX_SetCustomizedProperty"), 0u);
}

}  // namespace
