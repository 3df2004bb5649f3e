// The names a key script gives the remote's buttons: any case, with or
// without "KEY_" in front; anything else is no button.

#include "platform/sim/RemoteKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RemoteKeysTest, NamesAreTakenInAnyCaseWithOrWithoutThePrefix)
{
    struct Case {
        const char* Name;
        int Code;
    };
    const Case cases[] = {
        {"VOLUME_UP", 34}, {"volume_up", 34}, {"Key_Volume_Up", 34}, {"KEY_OK", 20}, {"3d", 49},  {"panel_input", 261},
        {"", -1},          {"KEY_", -1},      {"KEY_KEY_OK", -1},    {"VOLUME", -1}, {"ok ", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sim::PlatformCodeForName(c.Name), c.Code) << '"' << c.Name << '"';
}

TEST(RemoteKeysTest, EveryButtonIsFoundByItsOwnNameAndAnOverlongNameByNone)
{
    for (const Sim::RemoteButton& button : Sim::RemoteButtons())
        EXPECT_EQ(Sim::PlatformCodeForName(button.Name), button.PlatformCode) << button.Name;
    EXPECT_EQ(Sim::PlatformCodeForName(std::string(200, 'A')), -1);
    EXPECT_EQ(Sim::PlatformCodeForName("KEY_" + std::string(40, 'X')), -1);
}

}  // namespace
