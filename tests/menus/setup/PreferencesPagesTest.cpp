// The auto-input and display pages below PREFERENCES: their master switches
// grey (and, for 4:3 stretch, switch off) their rows at once, the auto-input
// page's own layout and remote-control pictures, and the display rows that
// depend on the source, the view mode, the channel and the signal.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "menus/setup/AutoInputMenu.h"
#include "menus/setup/DisplaySettingsMenu.h"
#include "resources/bitmaps/AutoInputBitmaps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core;
using MenuSystem::AutoInputMenu;
using MenuSystem::DisplaySettingsMenu;

// Builds one character for each row from the top, 1 for greyed and 0 for live. Each row is cast
// and used without a null check, so the page must consist of menu rows only.
std::string Greyed(MenuSystem::ThirdMenu* page)
{
    std::string greyed;
    for (int32_t i = 0; i < page->OnGetItemsNum(); ++i)
        greyed += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetIsDisabled() ? '1' : '0';
    return greyed;
}

class AutoInputMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The series and the auto-input switch both outlive the page, so they are put back for the
        // tests that follow.
        Settings().SeriesType = 4;
        KitTest::RunTurn([] { Settings().OnSetEnableAutoInput(0); });
        PageFixture::TearDown();
    }
};

// The switch is the first row and greys the five below it, the reset row included. Turning it on
// must free them on the open page, without reopening it. The focus then walks down the rows while
// the picture is compared at each stop.
TEST_F(AutoInputMenuTest, TheSwitchGreysTheInputsAtOnceAndThePictureShowsTheFocusedKey)
{
    KitTest::RunTurn([] { Settings().OnSetEnableAutoInput(0); });
    Kit::Pin<AutoInputMenu> page = OpenPage<AutoInputMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_AutoInputMenu);
    EXPECT_EQ(Greyed(page.Get()), "011111");
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetEnableAutoInput(), 1);
    EXPECT_EQ(Greyed(page.Get()), "000000");

    // Indexed by row. The switch and the reset row belong to no input and share the base picture;
    // the four rows between them each have their own.
    const Resources::Bitmap* pictures[] = {&Bitmaps::AutoInputBase, &Bitmaps::AutoInputTV,  &Bitmaps::AutoInputCable,
                                           &Bitmaps::AutoInputBD,   &Bitmaps::AutoInputAUX, &Bitmaps::AutoInputBase};
    EXPECT_EQ(page->RemotePicture->OnGetBitmap(), pictures[0]);
    for (int32_t row = 1; row < AutoInputMenu::RowCount; ++row) {
        Hit(KEY_DOWN);
        EXPECT_EQ(page->RemotePicture->OnGetBitmap(), pictures[row]) << row;
    }
}

// On series 2 the lit key lies at 163, 178, within the remote's picture, which spans 30..218 by
// 130..260. On series 3 it sits at 756, 320, which is the page's own size, so it starts just past
// the bottom right corner and is not seen.
TEST_F(AutoInputMenuTest, ThePagePlacesItsRowsAndLightsTheInputKeyOnlyOnItsSeries)
{
    struct Case {
        int32_t Series;
        Kit::Point LitKey;
    };
    const Case cases[] = {{2, {163, 178}}, {3, {756, 320}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Series);
        Settings().SeriesType = static_cast<int16_t>(c.Series);
        Kit::Pin<AutoInputMenu> page = OpenPage<AutoInputMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->OnGetBounds().Size(), (Kit::Point {756, 320}));
        EXPECT_EQ(page->RowAt(AutoInputMenu::EnableAutoInput)->OnGetBounds(), (Kit::Rect {240, 95, 730, 120}));
        const Kit::Rect aux = page->RowAt(AutoInputMenu::InputAUX)->OnGetBounds();
        // The input rows are 28 apart and 25 high, counted from 110. The AUX row is index 4, so it
        // runs from 222 to 247, and the reset row starts 20 below that, at 267. The switch row
        // does not follow this grid: it starts at 95.
        EXPECT_EQ(aux, (Kit::Rect {240, 110 + 4 * 28, 730, 110 + 4 * 28 + 25}));
        EXPECT_EQ(page->RowAt(AutoInputMenu::Reset)->OnGetBounds().Top, aux.Bottom + 20);
        EXPECT_EQ(page->RemotePicture->OnGetBounds(), (Kit::Rect {30, 130, 218, 260}));
        EXPECT_EQ(page->LitKey->OnGetBounds().Origin(), c.LitKey);
        for (int32_t i = 0; i < AutoInputMenu::RowCount; ++i)
            EXPECT_TRUE(page->GetCtrlAt(i)->OnGetVisible()) << i;
        CloseAll();
    }
}

class DisplaySettingsMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The event agent is shared and keeps its events after the page has closed, so a signal
        // event left here would affect the PC row in a later test.
        MainApp::EventAgent.Get()->Clear();
        PageFixture::TearDown();
    }
};

// Both settings start on, so turning off the first has something to switch off in the second.
// While greyed, the stretch row can still be focused but right does not change it. Turning auto
// aspect on again lifts the grey.
TEST_F(DisplaySettingsMenuTest, AutoAspectOffGreysAndSwitchesOff43Stretch)
{
    KitTest::RunTurn([] {
        Settings().OnSetAutoAspect(1);
        Settings().OnSetStretch43(1);
    });
    Kit::Pin<DisplaySettingsMenu> page = OpenPage<DisplaySettingsMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_FALSE(page->RowAt(DisplaySettingsMenu::Stretch43)->OnGetIsDisabled());
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetAutoAspect(), 0);
    EXPECT_TRUE(page->RowAt(DisplaySettingsMenu::Stretch43)->OnGetIsDisabled());
    EXPECT_EQ(Settings().OnGetStretch43(), 0);
    Hit(KEY_DOWN);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetStretch43(), 0) << "a greyed row keeps its value";
    Hit(KEY_UP);
    Hit(KEY_RIGHT);
    EXPECT_FALSE(page->RowAt(DisplaySettingsMenu::Stretch43)->OnGetIsDisabled());
}

// Picture position is live only in the first case, an analog channel in mode 3; the external
// source in the same mode keeps it greyed. The PC row needs source 6 and a kept event that reports
// a signal: status 0x10 frees it, while 0x11 leaves it greyed.
TEST_F(DisplaySettingsMenuTest, PicturePositionAndPcSettingsFollowTheSourceModeChannelAndSignal)
{
    struct Case {
        const char* Name;
        int32_t Source;
        int32_t ViewMode;
        bool Digital;
        int32_t SignalStatus;  // kept for the main window's source; 0 for none
        const char* Greyed;    // rows 3 and 4
    };
    const Case cases[] = {
        {"analog channel, mode 3", 1, 3, false, 0, "01"}, {"digital channel, mode 4", 12, 4, true, 0, "11"},
        {"HDMI, mode 1", 5, 1, false, 0, "11"},           {"external, mode 3", 9, 3, false, 0, "11"},
        {"PC with a signal", 6, 3, false, 0x10, "10"},    {"PC without a signal", 6, 3, false, 0x11, "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SourceType(c.Source);
        ChannelDigital(c.Digital);
        KitTest::RunTurn([&] {
            Settings().OnSetViewMode(c.ViewMode);
            RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
            // Removes the event kept by the case before, so that a case with no signal status
            // really starts without one.
            agent->Clear();
            if (c.SignalStatus != 0) {
                auto* acquired = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
                // The event must name the source now shown in the main window, so it can only be
                // built after the source has been set.
                acquired->Source = Settings().GetCurrentSource(0);
                acquired->Status = c.SignalStatus;
                agent->InsertEvent(acquired);
                // Stops the agent from retrying the event on its timer, so it is still kept when
                // the page opens and looks for it.
                agent->RetryTimer->OnSetEnabled(false);
            }
        });
        // Stops here if the mode did not hold for this source, since the greying checked below
        // would then belong to another mode.
        ASSERT_EQ(Settings().OnGetViewMode(), c.ViewMode);
        Kit::Pin<DisplaySettingsMenu> page = OpenPage<DisplaySettingsMenu>();
        ASSERT_NE(page.Get(), nullptr);
        // Skips the first two rows, auto aspect and 4:3 stretch, which do not belong to this test.
        EXPECT_EQ(Greyed(page.Get()).substr(2), c.Greyed);
        CloseAll();
    }
}

}  // namespace
