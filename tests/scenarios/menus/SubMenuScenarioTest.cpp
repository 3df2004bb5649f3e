// The sub-menus of the main menu played headless on the program's virtual
// time: the picture settings with the option pop-up beside them, the preset
// chosen in the pop-up and a brightness step on the adjustment bar, both
// reaching the simulated TV's settings file.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace TestSupport;

// The "value KEY ..." lines of the simulated TV's settings file whose key
// starts with `prefix`.
std::string ValueLines(const PlayedRun& run, const std::string& prefix)
{
    std::istringstream file(TvSettings(run));
    std::string line;
    std::string lines;
    while (std::getline(file, line))
        if (line.rfind("value " + prefix, 0) == 0)
            lines += line + "\n";
    return lines;
}

// Menu, OK on Picture, OK on Picture Settings: the picture settings' rows.
constexpr const char* IntoPictureSettings = "key MENU\nwait 500\nkey OK\nwait 300\nkey OK\nwait 400\n";

TEST(SubMenuScenario, ThePresetPopUpShowsBesideThePictureSettingsAndWritesTheValueUnderTheCursor)
{
    std::string toPreset;
    for (int i = 0; i < 5; ++i)
        toPreset += "key DOWN\nwait 400\n";
    const std::string start = std::string(StartUpSettled) + "shot plain.png\n" + IntoPictureSettings + toPreset;
    const PlayedRun still =
        PlayOnSetUpSet(start + "forms\nshot popup.png\nkey RIGHT\nwait 300\nquit\n", "tvui-submenu-still-");
    const PlayedRun moved =
        PlayOnSetUpSet(start + "key RIGHT\nwait 300\nkey DOWN\nwait 300\nquit\n", "tvui-submenu-moved-");
    ASSERT_EQ(still.ExitCode, 0) << still.Output;
    ASSERT_EQ(moved.ExitCode, 0) << moved.Output;

    const std::string forms = FormsReport(still.Output, 0);
    EXPECT_TRUE(Contains(forms, "MenuSystem::ClassicPictureSettingsMenu winid 0x00000000 layer 0x4 at (160, 0)"))
        << forms;
    EXPECT_TRUE(Contains(forms, "MenuSystem::ClassicOptionMenu winid 0x00000000 layer 0x8 at (710, 95)")) << forms;
    const Kit::Rect changed = Changed(still.Shots + "/plain.png", still.Shots + "/popup.png");
    EXPECT_FALSE(changed.Intersect({712, 97, 920, 140}).IsEmpty()) << "the pop-up's first line";

    const std::string before = ValueLines(still, "VideoPreset.0 ");
    const std::string after = ValueLines(moved, "VideoPreset.0 ");
    EXPECT_FALSE(after.empty()) << TvSettings(moved);
    EXPECT_NE(before, after) << "entering the pop-up writes nothing, the next value is written";
}

TEST(SubMenuScenario, BrightnessOpensTheAdjustmentBarWhoseStepReachesTheSettings)
{
    const std::string start = std::string(StartUpSettled) + IntoPictureSettings + "key OK\nwait 300\nforms\n";
    const PlayedRun still = PlayOnSetUpSet(start + "quit\n", "tvui-submenu-bar-");
    const PlayedRun stepped = PlayOnSetUpSet(start + "key RIGHT\nwait 300\nquit\n", "tvui-submenu-step-");
    ASSERT_EQ(still.ExitCode, 0) << still.Output;
    ASSERT_EQ(stepped.ExitCode, 0) << stepped.Output;
    EXPECT_TRUE(Contains(FormsReport(still.Output, 0), "winid 0x02000003")) << still.Output;
    EXPECT_NE(ValueLines(still, "Picture.Brightness.0."), ValueLines(stepped, "Picture.Brightness.0."))
        << TvSettings(stepped);
}

// Menu, the wheel turned to Settings, OK, three rows down, OK: the page of
// that row, focused.
std::string IntoSettingsRow(const std::string& rowKeys)
{
    std::string keys = "key MENU\nwait 500\n";
    for (int i = 0; i < 3; ++i)
        keys += "key DOWN\nwait 400\n";
    return keys + "key OK\nwait 300\n" + rowKeys + "key OK\nwait 300\n";
}

TEST(SubMenuScenario, TheTimeZoneChosenInTheDateAndTimePopUpReachesTheSettings)
{
    const std::string start =
        std::string(StartUpSettled) + IntoSettingsRow("key DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\n");
    const PlayedRun still = PlayOnSetUpSet(start + "key RIGHT\nwait 300\nforms\nquit\n", "tvui-datetime-still-");
    const PlayedRun moved =
        PlayOnSetUpSet(start + "key RIGHT\nwait 300\nkey DOWN\nwait 300\nforms\nquit\n", "tvui-datetime-moved-");
    ASSERT_EQ(still.ExitCode, 0) << still.Output;
    ASSERT_EQ(moved.ExitCode, 0) << moved.Output;
    EXPECT_TRUE(Contains(FormsReport(moved.Output, 0), "MenuSystem::ClassicDateTimeMenu")) << moved.Output;
    EXPECT_FALSE(ValueLines(moved, "TimeZone ").empty()) << TvSettings(moved);
    EXPECT_NE(ValueLines(still, "TimeZone "), ValueLines(moved, "TimeZone "));
}

TEST(SubMenuScenario, WirelessChosenInTheNetworkingPopUpIsStored)
{
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) +
                           IntoSettingsRow("key UP\nwait 400\nkey UP\nwait 400\nkey UP\nwait 400\nkey UP\nwait 400\n") +
                           "forms\nkey RIGHT\nwait 300\nkey DOWN\nwait 300\nquit\n",
                       "tvui-networking-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::ClassicNetworkingMenu")) << run.Output;
    EXPECT_TRUE(Contains(FileText(run, "/mnt/nvram/APP_NVRAM.dat"), "[NetworkType]=<1>"))
        << FileText(run, "/mnt/nvram/APP_NVRAM.dat");
}

TEST(SubMenuScenario, TheScreenSaverMenuShowsTheStoredColoursSwatch)
{
    // No key stores a colour off the pad's palette: the settings file's is written.
    const PlayedRun run =
        PlayScript(std::string(StartUpSettled) + "open MenuSystem::ClassicScreenSaverMenu\nwait 500\nforms\n"
                                                 "shot saver.png\nquit\n",
                   true, "tvui-screensaver-", {}, {{"ScreenSaverColor", "12200100050"}});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::ClassicScreenSaverMenu")) << run.Output;
    // The swatch of the second row (at its place, 60 x 30 from x 300 of the
    // menu at (160, 0)) in the stored red 200, green 100, blue 50.
    EXPECT_EQ(Pixel(run.Shots + "/saver.png", 490, 205), 0xC86432u);
    EXPECT_EQ(Pixel(run.Shots + "/saver.png", 530, 195), 0xC86432u);
}

}  // namespace
