// The APPLICATIONS page and the pages below it or beside it: the rows of
// retail mode, what a network application in front greys, the widget engine
// refused in 3D, the favourites browser, the media player's entries
// without media, the network-setup page opened from the Network fan and
// the Netflix deactivation while the service runs.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "media/wrapper/MediaWrapper.h"
#include "menus/apps/ApplicationPages.h"
#include "menus/rows/TimerSetItem.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/dorv/DorvMedia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core;
using MenuSystem::ApplicationsMenu;
using MenuSystem::AppMediaPlayerMenu;
using MenuSystem::NetflixSetupMenu;
using MenuSystem::NetworkSetupMenu;

// The system manager's launch request of the widget engine's NET TV entry.
const std::string LaunchNetTV = "NARB_ReportAsyncEvent(1, 21, [06 00 00 00 6E 65 74 74 76";

std::string Greyed(MenuSystem::ThirdMenu* page)
{
    std::string greyed;
    for (int32_t i = 0; i < page->OnGetItemsNum(); ++i)
        greyed += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetIsDisabled() ? '1' : '0';
    return greyed;
}

std::vector<std::string> Captions(MenuSystem::ThirdMenu* page)
{
    std::vector<std::string> captions;
    for (int32_t i = 0; i < page->OnGetItemsNum(); ++i)
        captions.push_back(Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetText().ToUtf8());
    return captions;
}

class ApplicationsMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The programmed 3D status goes first, so a test that an assertion stopped half way does
        // not hand it to the next one. Location 0 is the one that shows the plain seven rows.
        Sim::TestMode::ClearProgram();
        KitTest::RunTurn([] { Settings().OnSetLocation(0); });
        PageFixture::TearDown();
    }
};

TEST_F(ApplicationsMenuTest, RetailModeAddsTheStoreDemoAndSleepTimerIsAlwaysSeventh)
{
    const std::vector<std::string> home = {"Widgets",           "NET TV",   "Media Player", "Channel Browser",
                                           "Favorites Browser", "On Timer", "Sleep Timer"};
    std::vector<std::string> retail = home;
    retail.push_back("Auto Demo");
    // Location 0 gives the seven home rows and location 1 the same seven with Auto Demo as the
    // eighth, so the order of the shared rows is checked in both.
    for (int32_t location : {0, 1}) {
        SCOPED_TRACE(location);
        KitTest::RunTurn([&] { Settings().OnSetLocation(location); });
        Kit::Pin<ApplicationsMenu> page = OpenPage<ApplicationsMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_ApplicationsMenu);
        EXPECT_EQ(Captions(page.Get()), location ? retail : home);
        // Index 6 is the seventh row. The cast gives a pointer only for a TimerSetItem, so this
        // checks the kind of the row and not just its caption.
        EXPECT_NE(Kit::Cast<MenuSystem::TimerSetItem>(page->GetCtrlAt(6)), nullptr);
        EXPECT_EQ(page->RowOf(ApplicationsMenu::Dummy), nullptr);
        CloseAll();
    }
}

TEST_F(ApplicationsMenuTest, ANetworkApplicationInFrontGreysThePlayerBrowsersAndDemo)
{
    struct Case {
        int32_t Type;
        const char* Name;
        // One character per row from the top. "00111001" greys the indexes 2, 3, 4 and 7: Media
        // Player, Channel Browser, Favorites Browser and Auto Demo.
        const char* Greyed;
    };
    const Case cases[] = {
        {0, nullptr, "00000000"},
        {4, "pandora", "00111001"},
        {2, "nettvmenu", "00111001"},
        // The store demonstration does not count.
        {3, "/QAVE/QX702_en.swf", "00000000"},
    };
    // The retail location is needed for the eighth row. Without it the string would have seven
    // characters and match no case.
    KitTest::RunTurn([] { Settings().OnSetLocation(1); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Greyed);
        // A null name stands for no application at all, which is set up by emptying the active
        // count instead of naming one.
        if (c.Name)
            FrontApp(c.Type, c.Name);
        else
            Settings().ActiveApps.Get()->ActiveCount = 0;
        Kit::Pin<ApplicationsMenu> page = OpenPage<ApplicationsMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Greyed(page.Get()), c.Greyed);
        CloseAll();
    }
}

TEST_F(ApplicationsMenuTest, TheWidgetEngineStartsOnlyOutside3D)
{
    struct Case {
        // These are the out values 0, 1 and 2 programmed into VELK_3DTV_GetVideoStatus below.
        // Message is the notice expected on the screen, with 0 for none.
        int32_t Input, Mode, Display;
        int32_t Message;
    };
    const Case cases[] = {
        {1, 1, 0, 0},
        {3, 3, 1, NonMenuSystem::DirectMsgTypeNAInTVMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // No key gives an input a 3D format: the middleware's 3D status is programmed.
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, c.Input);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, c.Mode);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, c.Display);
        Kit::Pin<ApplicationsMenu> page = OpenPage<ApplicationsMenu>();
        ASSERT_NE(page.Get(), nullptr);
        // Cleared after the page has opened, so that the launch count below covers only what the
        // two keys cause.
        Sim::TestMode::ClearCallLog();
        // One step down from the first row reaches NET TV at index 1.
        Hit(KEY_DOWN);
        Hit(KEY_OK);
        EXPECT_FALSE(page->IsOpen()) << "every screen is cleared";
        // The page closes whether the engine starts or is refused, so the message and the launch
        // request are what tell the two outcomes apart.
        EXPECT_EQ(MessageShown(), c.Message);
        // NET TV asks the system manager to launch the engine on its entry.
        EXPECT_EQ(Sim::TestMode::CallCount(LaunchNetTV), c.Message ? 0u : 1u);
        CloseAll();
        Sim::TestMode::ClearProgram();
    }
}

TEST_F(ApplicationsMenuTest, FavoritesBrowserSwitchesToTheFavouritesListAndNamesThisPageToReturnTo)
{
    KitTest::RunTurn([] { Settings().OnSetCurrentCBList(0); });
    Kit::Pin<ApplicationsMenu> page = OpenPage<ApplicationsMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // A greyed row opens nothing, so the keys below would prove nothing if the row were disabled
    // here.
    ASSERT_FALSE(page->RowOf(ApplicationsMenu::FavoritesBrowser)->OnGetIsDisabled());
    // Four steps down from index 0 end on index 4, the Favorites Browser.
    for (int i = 0; i < 4; ++i)
        Hit(KEY_DOWN);
    Hit(KEY_OK);
    EXPECT_EQ(Settings().OnGetCurrentCBList(), ApplicationsMenu::FavoritesListId);
    EXPECT_FALSE(page->IsOpen());
    auto* browser = Kit::Cast<Primitives::KeyRoutingForm>(Find(WinIDs::WIN_ID_ChBrowserDialog));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->OnGetPrevState(), &ApplicationsMenu::ClassOf());
    // The menu memory counts from 1, so the row at index 4 is remembered as 5.
    EXPECT_EQ(Menus()->GetMenuIndex(3), 5) << "the page remembers the row that opened the browser";
    Hit(KEY_BACK);
    EXPECT_EQ(Find(WinIDs::WIN_ID_ChBrowserDialog), nullptr);
}

using AppMediaPlayerMenuTest = MenuTest::PageFixture;

TEST_F(AppMediaPlayerMenuTest, WithoutAMediumOnlySetupIsOffered)
{
    Dorv::RemoveMedium("usba");
    Advance(500);
    // Registered servers count as well as media. The page is only in its empty state when neither
    // is left after the 500 ms given to the removal.
    ASSERT_EQ(Media::Wrapper.Get()->GetMediumCount() + Media::Wrapper.Get()->GetRegisteredServerCount(), 0);
    Kit::Pin<AppMediaPlayerMenu> page = OpenPage<AppMediaPlayerMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // The first three rows are greyed and the fourth stays usable. The focus is still on the first
    // row, so the OK below meets a greyed one.
    EXPECT_EQ(Greyed(page.Get()), "1110");
    Hit(KEY_OK);
    EXPECT_TRUE(page->IsOpen()) << "a greyed row opens nothing";
}

class NetworkSetupMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The test leaves the type at 1, and the setting outlives the page, so it is put back to
        // the 0 that the test starts from.
        KitTest::RunTurn([] { Settings().OnSetNetworkType(0); });
        PageFixture::TearDown();
    }
};

TEST_F(NetworkSetupMenuTest, WirelessNeedsAWirelessNetworkAndTheFanMakesItAShortcut)
{
    KitTest::RunTurn([] { Settings().OnSetNetworkType(0); });
    Kit::Pin<NetworkSetupMenu> page = OpenPage<NetworkSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_FALSE(page->OnGetIsShortcut());
    EXPECT_EQ(Greyed(page.Get()), "0100");
    // RIGHT on the first row steps the network type from 0 to 1. The second row must lose its grey
    // in the page that is already open, without reopening it.
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetNetworkType(), 1);
    EXPECT_EQ(Greyed(page.Get()), "0000");
    CloseAll();

    // A form of the Network fan's window id stands for the fan.
    Kit::Pin<MenuTest::RowsPage<1, 2>> fan = OpenPage<MenuTest::RowsPage<1, 2>>();
    ASSERT_NE(fan.Get(), nullptr);
    // The id is given only once the form is open. The form must still be open when the setup page
    // opens next, which is why no CloseAll stands between them.
    KitTest::RunTurn([&] { fan->OnSetWinID(WinIDs::WIN_ID_NetworkMenu); });
    page = OpenPage<NetworkSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_TRUE(page->OnGetIsShortcut());
}

using NetflixSetupMenuTest = MenuTest::PageFixture;

TEST_F(NetflixSetupMenuTest, DeactivationIsGreyedWhileTheServiceItselfIsInFront)
{
    struct Case {
        int32_t Type;
        const char* Name;
        bool Greyed;
    };
    // Type and name decide together. Types 3 and 4 match "netflix" in any case and inside a path,
    // type 2 does not match even with the exact name, and type 3 with another name does not
    // either.
    const Case cases[] = {
        {3, "NetFlix", true},
        {4, "/apps/NETFLIX/main.swf", true},
        {2, "netflix", false},
        {3, "youtube", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FrontApp(c.Type, c.Name);
        Kit::Pin<NetflixSetupMenu> page = OpenPage<NetflixSetupMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->RowAt(NetflixSetupMenu::Deactivation)->OnGetIsDisabled(), c.Greyed);
        // The ESN row stays usable in every case, which shows that only the deactivation is
        // blocked and not the whole page.
        EXPECT_FALSE(page->RowAt(NetflixSetupMenu::ESN)->OnGetIsDisabled());
        CloseAll();
    }
}

}  // namespace
