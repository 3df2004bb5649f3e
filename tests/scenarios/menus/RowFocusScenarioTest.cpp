// The focused row of a settings page always shows its focused look: on a
// page just opened, and after rules of the page greyed rows and took the grey
// away again while it was open.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

// A page, the keys that grey rows and take the grey away again and then
// focus the row looked at (none: the first row, as the page opens), and that
// row's place on the page (0 the top one).
struct Page {
    const char* Class;
    const char* Keys;
    int Row;
};

constexpr Page kPages[] = {
    {"MenuSystem::PictureMenu", "", 0},
    // Pandrel on and off again, then Backlight.
    {"MenuSystem::PictureMenu", "key UP\nkey RIGHT\nwait 200\nkey RIGHT\nwait 200\nkey DOWN\nkey DOWN\nkey DOWN\n", 2},
    {"MenuSystem::RGBFilterMenu", "", 0},
    // Red and Green off grey Blue, the last filter on; Red on again.
    {"MenuSystem::RGBFilterMenu", "key LEFT\nkey DOWN\nkey LEFT\nkey UP\nkey LEFT\nwait 200\nkey DOWN\nkey DOWN\n", 2},
    {"MenuSystem::CECSetupMenu", "", 0},
    {"MenuSystem::CECSetupMenu", "key RIGHT\nwait 200\nkey RIGHT\nwait 200\nkey DOWN\n", 1},
    {"MenuSystem::DisplaySettingsMenu", "", 0},
    {"MenuSystem::DisplaySettingsMenu", "key RIGHT\nwait 200\nkey RIGHT\nwait 200\nkey DOWN\n", 1},
    {"MenuSystem::OnTimerMenu", "", 0},
    {"MenuSystem::OnTimerMenu", "key RIGHT\nwait 200\nkey DOWN\n", 1},
    {"MenuSystem::SoundMenu", "", 0},
    {"MenuSystem::SetupMenu", "", 0},
    {"MenuSystem::PreferencesMenu", "", 0},
    {"MenuSystem::ClosedCaptionMenu", "", 0},
    {"MenuSystem::AdvancedPictureMenu", "", 0},
    {"MenuSystem::ApplicationsMenu", "", 0},
};

TEST(RowFocusScenario, TheFocusedRowShowsItsLookBeforeAndAfterAGreyedChange)
{
    std::string script = StartUpSettled;
    for (size_t i = 0; i < std::size(kPages); ++i) {
        const std::string shot = "page" + std::to_string(i);
        script += std::string("open ") + kPages[i].Class + "\nwait 300\n" + kPages[i].Keys + "wait 200\nshot " + shot +
                  "-focused.png\nkey DOWN\nwait 200\nshot " + shot + "-unfocused.png\nkey EXIT\nwait 500\n";
    }
    const PlayedRun run = PlayOnSetUpSet(script + "quit\n", "tvui-rowfocus-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (size_t i = 0; i < std::size(kPages); ++i) {
        SCOPED_TRACE(std::string(kPages[i].Class) + (kPages[i].Keys[0] ? " after a greyed change" : ""));
        // A page lies at (160, 0) with its rows at (18, 40), 490 x 25, 26
        // pixels apart: the focused look is the row's whole bar, not only its
        // caption's colour.
        const int top = 40 + 26 * kPages[i].Row;
        const Kit::Rect row {160 + 18, top, 160 + 18 + 490, top + 25};
        const std::string shot = run.Shots + "/page" + std::to_string(i);
        const int differing = DifferingPixels(shot + "-focused.png", shot + "-unfocused.png", row);
        EXPECT_GT(differing, row.Width() * row.Height() / 2) << "page" << i;
    }
}

}  // namespace
