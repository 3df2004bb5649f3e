// The screen saver's preview and colour pad and the backlight curve editor,
// opened as the menus open them and played headless on the program's
// virtual time: what is on screen, what is open and what is stored.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include "kit/runtime/Geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace TestSupport;

// The value the settings file keeps under `key`.
std::string StoredText(const PlayedRun& run, const std::string& key)
{
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(run.Root);
    PersistentData::Store store;
    store.Initialize("/mnt/nvram/APP_NVRAM.dat");
    const std::string value = store.GetString(key);
    Kit::SetRootDirectory(previous);
    return value;
}

TEST(PictureTools, ThePreviewFillsTheScreenWithTheStoredColourAndAKeyReturns)
{
    // Row 1, column 0 of the palette (#D41900) chosen on the pad: right from
    // a new set's row 0, column 6, round the row's end.
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + ChooseColour(1) +
                                         "open NonMenuSystem::ScreenSaverWindow\nwait 500\nshot saver.png\nforms\n"
                                         "key VOLUME_UP\nwait 500\nforms\nshot after.png\nquit\n",
                                     false, "tvui-saver-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::ScreenSaverWindow winid 0x00000000 layer 0x20"))
        << run.Output;
    for (const auto& [x, y] : {std::pair {0, 0}, {959, 0}, {0, 539}, {959, 539}, {480, 20}})
        EXPECT_EQ(Pixel(run.Shots + "/saver.png", x, y), 0xD41900u) << x << "," << y;
    const std::string after = FormsReport(run.Output, 1);
    EXPECT_FALSE(Contains(after, "ScreenSaverWindow")) << run.Output;
    EXPECT_FALSE(Contains(after, "VolumeBar")) << "the key ended the preview and went no further";
    EXPECT_NE(Pixel(run.Shots + "/after.png", 0, 0), 0xD41900u);
}

TEST(PictureTools, ThePadStoresTheChosenColour)
{
    // A new set's colour is row 0, column 6; down, then right round the row's
    // end to row 2, column 0 (#A71605).
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open NonMenuSystem::ColorPad\nwait 500\nforms\nkey DOWN\nkey RIGHT\n"
                                         "key OK\nwait 500\nforms\nquit\n",
                                     false, "tvui-pad-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::ColorPad")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "ColorPad")) << run.Output;
    EXPECT_EQ(StoredText(run, "ScreenSaverColor"), "20167022005");
}

TEST(PictureTools, TheBacklightEditorWritesItsLevelsThroughTheMiddleware)
{
    // The simulated sensor reads 140 of 1023 (13 %): adjusting starts on
    // point 1. Three steps up raise it; the brighter points stay above it.
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                             "open NonMenuSystem::BacklightAdjustmentProDialog\nwait 500\nforms\n"
                                             "shot result.png\nkey OK\nkey UP\nkey UP\nkey UP\nkey OK\nwait 500\n"
                                             "shot changed.png\nkey BACK\nwait 500\nforms\nquit\n",
                                         "tvui-backlight-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0),
                         "NonMenuSystem::BacklightAdjustmentProDialog winid 0x0200000F layer 0x20 at (5, 235)"))
        << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "BacklightAdjustmentProDialog")) << run.Output;
    const std::string settings = TvSettings(run);
    EXPECT_TRUE(Contains(settings, ".1 40\n")) << settings;
    // Only the curve changed on screen: the dialog at (5, 235) draws it at
    // (120, 86)-(378, 215).
    const Kit::Rect changed = Changed(run.Shots + "/result.png", run.Shots + "/changed.png");
    EXPECT_FALSE(changed.IsEmpty());
    EXPECT_EQ(changed.Intersect({125, 321, 383, 450}), changed)
        << changed.Left << "," << changed.Top << "-" << changed.Right << "," << changed.Bottom;
}

}  // namespace
