// The wireless menus: the setup branch, easy setup's two WPS methods, and
// the wireless information page over link and address records the
// simulated middleware is told to answer.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/Wrapper.h"
#include "network/address/AddressPages.h"
#include "network/menus/MenuPages.h"
#include "network/menus/WirelessInformationMenu.h"
#include "network/menus/WirelessSetupMenus.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "network/setup/EasySetupPIN_ApList.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/NetworkPages.h"
#include "platform/harness/TestMode.h"
#include "platform/velk/VelkNetwork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Info = Network::WirelessInformationMenu;

// Drives the wireless menus with simulated keys and checks the texts, focus and middleware calls
// that follow. The fixture registers the page sets, and Answer() programs the replies, which has
// to happen before a page is opened over them. A menu row that starts a setup page closes the menu
// and hands the focus to the non-menu system, so those tests look for their result through
// NonMenuFocus(). The programmed replies live in the simulator rather than in the fixture, so both
// the table test and TearDown clear them.
class WirelessMenusTest : public MenuTest::PageFixture {
protected:
    void SetUp() override
    {
        MenuTest::PageFixture::SetUp();
        Network::RegisterPages();
        Network::RegisterAddressPages();
        Network::RegisterWirelessMenus();
    }
    void TearDown() override
    {
        // The replies were set through static calls and would outlast this fixture, so they are
        // dropped before the pages close and the next test starts.
        Sim::TestMode::ClearProgram();
        CloseAll();
        Advance(1000);
        MenuTest::PageFixture::TearDown();
    }
    // The page of the non-menu system that has the focus, if any.
    Kit::XObject* NonMenuFocus() { return NonMenu()->OnGetFocus(); }

    // Holds just what differs between cases; name, channel and addresses are fixed in Answer().
    // The tests fill it by position, so {1, 9, 7, 4, 108, true} is an up link at level 9, mode 7,
    // security 4, rate 108, with DHCP.
    struct Link {
        uint8_t State;  // 1 up, 0 down, 0xFF no wireless interface
        uint8_t Level;
        uint8_t Mode;
        uint8_t Security;
        int32_t Rate;
        bool Dhcp;
    };
    // The middleware answers this link and wireless interface from now on.
    static void Answer(const Link& link)
    {
        // Zero-initialised, so fields not set below reach the page as zero and not as stack
        // leftovers.
        VelkAccessPoint record {};
        std::strcpy(record.Ssid, "HomeNetwork");
        std::strcpy(record.Bssid, "00:1A:2B:3C:4D:5E");
        record.SecurityMethod = link.Security;
        record.ModeBits = link.Mode;
        record.SignalLevel = link.Level;
        record.Channel = 6;
        record.LinkRate = link.Rate;
        // SetOut takes plain bytes, so the record is copied out in its memory layout, exactly as
        // the middleware call would fill the caller's struct.
        std::vector<uint8_t> bytes(sizeof record);
        std::memcpy(bytes.data(), &record, sizeof record);
        Sim::TestMode::SetResult("VELK_WLAN_StatusEx", 0);
        // The number after the name picks the out argument: 0 is the state byte, 1 the access
        // point record.
        Sim::TestMode::SetOut("VELK_WLAN_StatusEx", 0, {link.State});
        Sim::TestMode::SetOut("VELK_WLAN_StatusEx", 1, bytes);
        Sim::TestMode::SetResult("VELK_LAN_GetLinkStatus", 0);
        // Link and device state are both derived from State so that the three calls agree: 1 gives
        // link 1 and device 1, 0 gives link 0 and device 1, 0xFF gives 0 for both.
        Sim::TestMode::SetOut("VELK_LAN_GetLinkStatus", 0, {link.State == 1 ? uint8_t(1) : uint8_t(0)});
        Sim::TestMode::SetResult("VELK_LAN_GetDeviceState", 0);
        Sim::TestMode::SetOut("VELK_LAN_GetDeviceState", 0, {link.State == 0xFF ? uint8_t(0) : uint8_t(1)});
        VelkIfState config {};
        config.Mode = link.Dhcp ? 1 : 0;
        // Four different addresses, so a page that swapped two of the rows would fail the
        // comparison.
        const uint8_t address[4] = {10, 0, 0, 7}, mask[4] = {255, 255, 0, 0}, gateway[4] = {10, 0, 0, 1},
                      dns[4] = {9, 9, 9, 9};
        std::memcpy(config.Address, address, 4);
        std::memcpy(config.SubnetMask, mask, 4);
        std::memcpy(config.Gateway, gateway, 4);
        std::memcpy(config.Dns1, dns, 4);
        std::vector<uint8_t> configBytes(sizeof config);
        std::memcpy(configBytes.data(), &config, sizeof config);
        Sim::TestMode::SetResult("VELK_LAN_GetIFState", 0);
        Sim::TestMode::SetOut("VELK_LAN_GetIFState", 0, configBytes);
    }
    static std::string Value(Info* page, Info::Row row) { return page->RowAt(row)->OnGetValueString().ToUtf8(); }
};

TEST_F(WirelessMenusTest, TheSetupBranchShowsThreeWaysAndNeverEnhanced11n)
{
    auto page = OpenPage<Network::WirelessSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetItemsNum(), 3);
    // One past the last row gives null, which backs up the count: no fourth entry is hidden behind
    // it.
    EXPECT_EQ(page->GetCtrlAt(3), nullptr);
    const char* captions[] = {"Easy Setup", "Assisted Setup", "Manual Setup"};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetText().ToUtf8(), captions[i]);
    // Down goes round the three rows only.
    Hit(Core::KEY_UP);
    // The page opens on row 0, so a single up wraps to row 2.
    EXPECT_EQ(page->GetFocusedCtrl(), page->GetCtrlAt(2));
    // Two more ups go from row 2 to 1 to 0, which puts OK on "Easy Setup".
    Hit(Core::KEY_UP);
    Hit(Core::KEY_UP);
    Hit(Core::KEY_OK);
    auto* easy = OpenPageOf<Network::EasySetupMenu>();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(easy->OnGetSize().Y, Network::EasySetupMenu::Height);
    // Both rows show inside the shorter page.
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(easy->GetCtrlAt(i)->OnGetVisible()) << i;
        EXPECT_LE(easy->GetCtrlAt(i)->OnGetBounds().Bottom, Network::EasySetupMenu::Height) << i;
    }
}

TEST_F(WirelessMenusTest, StartScanJoinsByPushButtonOrListsForAPin)
{
    // Method is the stored WPS setting, Page the class that must open for it, and Joins how many
    // push-button joins the middleware must have been asked for.
    struct Case {
        const char* Name;
        int32_t Method;
        const Kit::Class* Page;
        size_t Joins;
    };
    const Case cases[] = {
        {"push button", 0, &Network::EasySetupPBC::ClassOf(), 1},
        {"PIN", 1, &Network::EasySetupPIN_ApList::ClassOf(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case leaves its setup page open, and that page would otherwise still hold
        // the focus checked below.
        CloseAll();
        Settings().OnSetWPSConfiguration(c.Method);
        auto page = OpenPage<Network::EasySetupMenu>();
        ASSERT_NE(page.Get(), nullptr);
        Forget();
        // Focus starts on the method row; one down reaches the row that starts the scan.
        Hit(Core::KEY_DOWN);
        Hit(Core::KEY_OK);
        EXPECT_FALSE(page->IsOpen());
        EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_WPSJoinByPb").size(), c.Joins);
        Kit::XObject* shown = NonMenuFocus();
        ASSERT_NE(shown, nullptr);
        // Class objects are compared by address, so a page of a derived class would not pass.
        EXPECT_EQ(&shown->GetClass(), c.Page);
    }
}

TEST_F(WirelessMenusTest, TheInformationPageShowsTheLinkAndTheAddresses)
{
    struct Case {
        const char* Name;
        Link Answered;
        std::vector<std::string> Expected;  // by row, in order
    };
    const std::string none;
    // The speed shown is half the rate: 108 gives 54, 22 gives 11. Level 1 reads WEAK, 2 MEDIUM
    // and 9 STRONG. Without a link, the signal, speed, mode, channel and BSSID rows are blank,
    // while name and security stay unless the interface itself is missing. The four addresses go
    // blank on a lost link only with DHCP, since fixed ones remain valid.
    const std::vector<Case> cases = {
        {"connected",
         {1, 9, 7, 4, 108, true},
         {"Connected", "STRONG", "54 Mbps", "11a/b/g", "6", "HomeNetwork", "WPA2-PSK", "AES", "*********",
          "00:1A:2B:3C:4D:5E", "", "Enabled", "10.0.0.7", "255.255.0.0", "10.0.0.1", "9.9.9.9"}},
        {"connected, odd mode and method",
         {1, 1, 10, 9, 22, false},
         {"Connected", "WEAK", "11 Mbps", "Unsupported", "6", "HomeNetwork", "Unsupported", "Unsupported", "*********",
          "00:1A:2B:3C:4D:5E", "", "Disabled", "10.0.0.7", "255.255.0.0", "10.0.0.1", "9.9.9.9"}},
        {"mode past the table",
         {1, 2, 16, 0, 0, true},
         {"Connected", "MEDIUM", "0 Mbps", "None", "6", "HomeNetwork", "Open/Shared", "None", "*********",
          "00:1A:2B:3C:4D:5E", "", "Enabled", "10.0.0.7", "255.255.0.0", "10.0.0.1", "9.9.9.9"}},
        {"disconnected with DHCP",
         {0, 4, 7, 1, 108, true},
         {"Disconnected", none, none, none, none, "HomeNetwork", "Open/Shared", "WEP", "*********", none, "", "Enabled",
          none, none, none, none}},
        {"disconnected, fixed addresses",
         {0, 4, 7, 3, 108, false},
         {"Disconnected", none, none, none, none, "HomeNetwork", "WPA-PSK", "TKIP", "*********", none, "", "Disabled",
          "10.0.0.7", "255.255.0.0", "10.0.0.1", "9.9.9.9"}},
        {"no wireless interface",
         {0xFF, 4, 7, 3, 108, true},
         {"Disconnected", none, none, none, none, none, none, none, none, none, "", "Enabled", none, none, none, none}},
    };
    // The expected address comes from the settings object, so the test does not depend on which
    // one the simulator reports.
    const std::string mac = Settings().NetworkSetup->LAN_GetMacAddr(1).ToUtf8();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CloseAll();
        // Must come before OpenPage, so that the page finds this case's link when it reads its
        // rows.
        Answer(c.Answered);
        auto page = OpenPage<Info>();
        ASSERT_NE(page.Get(), nullptr);
        for (int32_t row = 0; row < Info::RowCount; ++row) {
            SCOPED_TRACE(row);
            // The list entry at the TV's own MAC row is a filler that is never read; it keeps the
            // later entries at their row index.
            const std::string expected = row == Info::TVMacAddress ? mac : c.Expected[static_cast<size_t>(row)];
            EXPECT_EQ(Value(page.Get(), static_cast<Info::Row>(row)), expected);
        }
        Sim::TestMode::ClearProgram();
    }
}

TEST_F(WirelessMenusTest, TheInformationPageScrollsUpdatesItsSpeedAndListsAccessPoints)
{
    Answer({1, 4, 15, 4, 300, true});
    auto page = OpenPage<Info>();
    ASSERT_NE(page.Get(), nullptr);
    // Nothing on this page takes the focus, which is why up and down scroll the text instead of
    // moving a selection.
    EXPECT_EQ(page->GetFocusedCtrl(), nullptr);
    EXPECT_EQ(page->RowAt(Info::TVMacAddress)->OnGetText().ToUtf8(), "TV MAC Address");
    ASSERT_NE(HelpBarShown(), nullptr);
    EXPECT_EQ(HelpBarShown()->OnGetHelpButtonMask(), 0x41000u);
    EXPECT_EQ(HelpBarShown()->OnGetHelpStringList().ToUtf8(), "AP Scan,Back");
    // 300 halved; this comes from the link record and is replaced further down by the speed test's
    // event.
    EXPECT_EQ(Value(page.Get(), Info::Speed), "150 Mbps");

    Hit(Core::KEY_UP);
    // Already at the top, so up neither wraps nor goes negative.
    EXPECT_EQ(page->OnGetScrollPos().Y, 0);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_DOWN);
    EXPECT_EQ(page->OnGetScrollPos().Y, 2 * Info::LinePixels);
    EXPECT_TRUE(page->UpArrow->OnGetVisible());
    // More presses than there are lines left, so the position has to stop at its maximum.
    for (int i = 0; i < 20; ++i)
        Hit(Core::KEY_DOWN);
    EXPECT_EQ(page->OnGetScrollPos(), page->OnGetMaxScrollPos());
    EXPECT_TRUE(page->RowAt(Info::DNS)->OnGetVisible());
    // A row scrolled out of the window reports itself as not visible.
    EXPECT_FALSE(page->RowAt(Info::Status)->OnGetVisible());

    auto* result = Kit::New<Events::NetworkTestResultsEvent>();
    // 21503 divided by 1024 is just under 21. The page must show 20, so the remainder is dropped
    // and not rounded.
    result->Result0 = 20480 + 1023;
    Kit::Pin<Events::NetworkTestResultsEvent> held = result;
    Dispatch(result);
    EXPECT_EQ(Value(page.Get(), Info::Speed), "20 Mbps");

    Hit(Core::KEY_FUNC1);
    EXPECT_FALSE(page->IsOpen());
    Kit::XObject* shown = NonMenuFocus();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(&shown->GetClass(), &Network::WirelessInformation_ApList::ClassOf());
}

}  // namespace
