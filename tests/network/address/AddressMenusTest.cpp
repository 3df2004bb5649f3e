// The address rows and the advanced network pages of the menus, over the
// simulated set's wired interface (DHCP on at first, 192.168.1.57/24,
// gateway and first DNS server 192.168.1.1, second DNS server 8.8.8.8).

#include "tests/menus/ThirdMenuTestSupport.h"

#include "facade/ruziriv/Settings.h"
#include "network/address/Address.h"
#include "network/address/AddressMenus.h"
#include "network/address/AddressPages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Network::AddressSetupMenu;
using Network::SubMenuItemNetworkAddress;

constexpr uint32_t MenuIp(int a, int b, int c, int d)
{
    return (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | uint32_t(d);
}

constexpr uint32_t ShowingMask = 0x40004;
// Contains both bits of ShowingMask and adds 0x282. That makes five bits, as many as the captions
// the first test expects while an octet is edited.
constexpr uint32_t EditingMask = 0x40286;

class AddressMenusTest : public MenuTest::PageFixture {
protected:
    void SetUp() override
    {
        MenuTest::PageFixture::SetUp();
        Network::RegisterAddressPages();
    }
    void TearDown() override
    {
        // A box's digit-entry timer keeps its page until it has run out.
        Advance(::Button::NumberSpinner::DigitEntryMs);
        // Cleared while the settings are still up, before the base fixture goes down, so that no
        // configuration pointer from this test is left for the next one.
        MainApp::Settings().NetworkSetup->CurrentIfConfig = nullptr;
        MenuTest::PageFixture::TearDown();
    }
    // Switches the wired interface's DHCP off as the set keeps it.
    static void DhcpOff()
    {
        RuziRiv::NetworkSetup* setup = MainApp::Settings().NetworkSetup;
        Structures::IF_Configuration* config = setup->LAN_GetIfState(0);
        config->Mode = 0;
        // Writing back the configuration just read changes the mode and leaves the addresses
        // alone. Tests that edit a row call this before opening the page, because the rows are
        // greyed while DHCP is on.
        setup->LAN_SetIfConfig(0, config);
    }
    static uint32_t Stored(int32_t type)
    {
        Structures::IF_Configuration* config = MainApp::Settings().NetworkSetup->LAN_GetIfState(0);
        // The order has to match the values of the address type constants, since type indexes this
        // table directly and without a range check. Reading the set rather than the rows lets a
        // test tell a saved address from one that was only typed.
        const uint8_t(*fields[])[4] = {&config->IPAddress, &config->SubnetMask, &config->Gateway, &config->DNS1,
                                       &config->DNS2};
        return Network::JoinOctets(*fields[type]);
    }
    static bool StoredDhcp() { return MainApp::Settings().NetworkSetup->LAN_GetIfState(0)->Mode != 0; }
    void Type(const std::string& digits)
    {
        // Takes decimal digits only and relies on the digit keys having consecutive codes: "12"
        // presses KEY_0 + 1, then KEY_0 + 2.
        for (char digit : digits)
            Hit(Core::KEY_0 + (digit - '0'));
    }
    static std::string Shown(SubMenuItemNetworkAddress* row)
    {
        std::string text;
        // Joins what the boxes show at this moment, saved or not. A box that has been emptied
        // leaves nothing between its dots.
        for (int32_t i = 0; i < 4; ++i)
            text += (i ? "." : "") + row->Spinner(i)->OnGetText().ToUtf8();
        return text;
    }
    // With no help bar up this gives 0, so a missing bar fails the comparison instead of crashing
    // the test.
    uint32_t HelpMask() { return HelpBarShown() ? HelpBarShown()->OnGetHelpButtonMask() : 0; }
};

TEST_F(AddressMenusTest, TheRowEditsOneOctetAtATimeAndSavesThroughItsMenu)
{
    DhcpOff();
    auto page = OpenPage<Network::IPAddressSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    SubMenuItemNetworkAddress* row = page->AddressRow(Network::IPAddressType);
    EXPECT_EQ(Shown(row), "192.168.1.57");
    Hit(Core::KEY_DOWN);
    EXPECT_EQ(page->OnGetFocus(), row);
    // AddrIndex is -1 while the row only shows its address, and 0 to 3 names the octet being
    // edited.
    EXPECT_EQ(row->AddrIndex, -1);
    EXPECT_EQ(HelpMask(), ShowingMask);
    // OK does nothing while the row only shows its address.
    Hit(Core::KEY_OK);
    EXPECT_EQ(row->AddrIndex, -1);

    // Right from showing edits the first octet; right and left stop at the
    // ends.
    Hit(Core::KEY_RIGHT);
    EXPECT_EQ(row->AddrIndex, 0);
    EXPECT_EQ(row->OnGetFocus(), row->Spinner(0));
    EXPECT_TRUE(row->Highlight->OnGetVisible());
    EXPECT_EQ(HelpMask(), EditingMask);
    EXPECT_EQ(HelpBarShown()->OnGetHelpStringList().ToUtf8(), "Input,Select,Clear,Save,Back");
    Hit(Core::KEY_LEFT);
    EXPECT_EQ(row->AddrIndex, 0);
    // One press more than there are octets to the right: the index goes 1, 2, 3 and then has to
    // stay at 3.
    for (int i = 0; i < 4; ++i)
        Hit(Core::KEY_RIGHT);
    EXPECT_EQ(row->AddrIndex, 3);
    Type("9");
    // Down then OK on the first octet saves with that octet restored.
    for (int i = 0; i < 3; ++i)
        Hit(Core::KEY_LEFT);
    // Three lefts went from octet 3 back to octet 0 and left the typed 9 in its box. Down now
    // empties the first box, so the save below meets one changed octet and one empty one.
    Hit(Core::KEY_DOWN);
    EXPECT_TRUE(row->Spinner(0)->OnGetText().IsEmpty());
    EXPECT_EQ(page->OnGetFocus(), row) << "down in a box stays in the row";
    Hit(Core::KEY_OK);
    EXPECT_EQ(row->AddrIndex, -1);
    EXPECT_FALSE(row->Highlight->OnGetVisible());
    EXPECT_EQ(HelpMask(), ShowingMask);
    // The empty first box got its 192 back, while the 9 typed over 57 was kept.
    EXPECT_EQ(Shown(row), "192.168.1.9");
    EXPECT_EQ(Stored(Network::IPAddressType), MenuIp(192, 168, 1, 9));
}

TEST_F(AddressMenusTest, BackRestoresATypedOctetFirstAndLeavesSecond)
{
    DhcpOff();
    auto page = OpenPage<Network::IPAddressSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    SubMenuItemNetworkAddress* row = page->AddressRow(Network::SubnetMaskType);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_DOWN);
    // The first right starts editing at octet 0, the second moves on to octet 1.
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_RIGHT);
    Type("12");
    EXPECT_EQ(row->Spinner(1)->OnGetText().ToUtf8(), "12");
    // Back works in two steps: with digits typed it only puts the old octet back and stays on it,
    // and with nothing left to undo it ends the editing.
    Hit(Core::KEY_BACK);
    EXPECT_EQ(row->Spinner(1)->OnGetText().ToUtf8(), "255");
    EXPECT_EQ(row->AddrIndex, 1);
    EXPECT_TRUE(page->IsOpen());
    Hit(Core::KEY_BACK);
    EXPECT_EQ(row->AddrIndex, -1);
    EXPECT_TRUE(page->IsOpen()) << "the first back out of editing does not leave the page";
    EXPECT_EQ(Stored(Network::SubnetMaskType), MenuIp(255, 255, 255, 0));

    // Up does not leave a row being edited; losing the focus stops editing
    // and the typed digits stay until the page loads again.
    Hit(Core::KEY_RIGHT);
    Type("7");
    Hit(Core::KEY_UP);
    EXPECT_EQ(row->AddrIndex, 0);
    // The focus is moved by code because the keys cannot do it here: up has just been shown to
    // stay in the row.
    KitTest::RunTurn([&] { page->OnSetFocus(page->AutoSetupRow()); });
    EXPECT_EQ(row->AddrIndex, -1);
    EXPECT_EQ(row->Spinner(0)->OnGetText().ToUtf8(), "7");
    EXPECT_FALSE(row->Highlight->OnGetVisible());
    // Losing the focus neither saves nor restores, so for now the row shows 7 while the set still
    // holds 255.
    EXPECT_EQ(Stored(Network::SubnetMaskType), MenuIp(255, 255, 255, 0));
}

TEST_F(AddressMenusTest, DhcpGreysTheAddressRowsOfBothPages)
{
    struct Case {
        const char* Name;
        bool Dns;
    };
    for (const Case& c : {Case {"IP page", false}, Case {"DNS page", true}}) {
        SCOPED_TRACE(c.Name);
        CloseAll();
        // Pinned as the common base type, so one set of checks serves both pages.
        Kit::Pin<AddressSetupMenu> page;
        if (c.Dns)
            page = OpenPage<Network::DNSSetupMenu>().Get();
        else
            page = OpenPage<Network::IPAddressSetupMenu>().Get();
        ASSERT_NE(page.Get(), nullptr);
        const int32_t first = c.Dns ? Network::DNS1Type : Network::IPAddressType;
        const int32_t last = c.Dns ? Network::DNS2Type : Network::GatewayType;
        auto greyed = [&](bool expected) {
            // Walks the type constants as consecutive numbers, which gives three rows on the IP
            // page and two on the DNS page.
            for (int32_t type = first; type <= last; ++type)
                EXPECT_EQ(page->AddressRow(type)->OnGetIsDisabled(), expected) << type;
        };
        // Holds for the second case too, because the first one ends by switching DHCP on again.
        EXPECT_TRUE(StoredDhcp());
        EXPECT_FALSE(page->AutoSetupRow()->OnGetIsDisabled());
        greyed(true);
        // A greyed row cannot be edited.
        Hit(Core::KEY_DOWN);
        Hit(Core::KEY_RIGHT);
        EXPECT_EQ(page->AddressRow(first)->AddrIndex, -1);
        Hit(Core::KEY_UP);
        // Auto Setup off frees the rows at once.
        Hit(Core::KEY_RIGHT);
        // The change reaches the set on the key press itself, without OK.
        EXPECT_FALSE(StoredDhcp());
        greyed(false);
        Hit(Core::KEY_RIGHT);
        EXPECT_TRUE(StoredDhcp());
        greyed(true);
    }
    // Opened again with DHCP off, the DNS page's Auto Setup row is greyed.
    DhcpOff();
    CloseAll();
    auto dns = OpenPage<Network::DNSSetupMenu>();
    ASSERT_NE(dns.Get(), nullptr);
    // This differs from switching DHCP off on an open page, where the Auto Setup row stayed usable
    // and could switch it on again.
    EXPECT_TRUE(dns->AutoSetupRow()->OnGetIsDisabled());
    EXPECT_FALSE(dns->AddressRow(Network::DNS1Type)->OnGetIsDisabled());
}

TEST_F(AddressMenusTest, ARefusedMaskIsReportedAndTheStoredOneComesBackOnItsRow)
{
    DhcpOff();
    auto page = OpenPage<Network::IPAddressSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    SubMenuItemNetworkAddress* row = page->AddressRow(Network::SubnetMaskType);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_RIGHT);
    Type("0");
    Hit(Core::KEY_RIGHT);
    Type("255");
    Hit(Core::KEY_OK);
    EXPECT_EQ(Shown(row), "255.0.255.0");
    auto* box = Kit::Cast<Network::AddressErrorInfo>(page->OnGetFocus());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->OnGetCaption().ToUtf8(), "Invalid subnet mask");
    EXPECT_EQ(box->OnGetBounds(), (Kit::Rect {115, 61, 385, 121}));
    // The page remembers the refused row, which is the one that gets the focus and its stored
    // value back once the box has gone.
    EXPECT_EQ(page->ErrorItem.Get(), row);
    EXPECT_EQ(Stored(Network::SubnetMaskType), MenuIp(255, 255, 255, 0));
    // The rows keep their places under the box.
    EXPECT_EQ(page->GetCtrlAt(3), page->AddressRow(Network::GatewayType));

    // Goes a little past the show time, so the box has to close by itself without a key.
    Advance(Network::AddressErrorInfo::ShowTime + 100);
    EXPECT_EQ(Kit::Cast<Network::AddressErrorInfo>(page->OnGetFocus()), nullptr);
    EXPECT_EQ(page->OnGetFocus(), row);
    EXPECT_EQ(Shown(row), "255.255.255.0");
    EXPECT_TRUE(page->IsOpen());
}

TEST_F(AddressMenusTest, TheDnsPageStoresEveryAddress)
{
    DhcpOff();
    auto page = OpenPage<Network::DNSSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_RIGHT);
    // The fourth right is pressed on the last octet and has no effect, so OK still saves from
    // inside the row.
    for (int i = 0; i < 4; ++i) {
        Type("0");
        Hit(Core::KEY_RIGHT);
    }
    Hit(Core::KEY_OK);
    EXPECT_EQ(Stored(Network::DNS1Type), 0u);
    // Saving one row leaves the other address of the page as it was. All zeros are accepted here,
    // and the focus check below shows that no error box came up.
    EXPECT_EQ(Stored(Network::DNS2Type), MenuIp(8, 8, 8, 8));
    EXPECT_EQ(page->OnGetFocus(), page->AddressRow(Network::DNS1Type));
}

TEST_F(AddressMenusTest, TheBranchOpensItsPagesAndTheMacPageShowsBothInterfaces)
{
    auto branch = OpenPage<Network::AdvancedNetworkSetupMenu>();
    ASSERT_NE(branch.Get(), nullptr);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_OK);
    auto* mac = OpenPageOf<Network::MACAddressMenu>();
    ASSERT_NE(mac, nullptr);
    RuziRiv::NetworkSetup* setup = MainApp::Settings().NetworkSetup;
    EXPECT_EQ(mac->Row(0)->OnGetValueString(), setup->LAN_GetMacAddr(0));
    EXPECT_EQ(mac->Row(1)->OnGetValueString(), setup->LAN_GetMacAddr(1));
    // Without this, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(mac->Row(0)->OnGetValueString().IsEmpty());
    EXPECT_FALSE(mac->Row(0)->LeftArrow->OnGetVisible());
    // Just the one bit that ShowingMask and EditingMask share, since nothing on this page can be
    // edited.
    EXPECT_EQ(HelpMask(), 0x40000u);
    // Back returns to the branch on the row that opened the page.
    Hit(Core::KEY_BACK);
    auto* again = OpenPageOf<Network::AdvancedNetworkSetupMenu>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetFocusedCtrl(), again->GetCtrlAt(2));
}

}  // namespace
