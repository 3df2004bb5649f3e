// The network setup dialog of the networking menu, its address entry and
// the error box, over the simulated set's wired interface (DHCP on at
// first, 192.168.1.57/24 with gateway 192.168.1.1), and the ESN dialog.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "facade/ruziriv/Settings.h"
#include "kit/runtime/RuntimeReset.h"
#include "network/address/Address.h"
#include "network/address/AddressErrorInfo.h"
#include "network/address/AddressPages.h"
#include "network/address/ESNDialog.h"
#include "network/address/IPConfigDialog.h"
#include "network/address/NetworkSetupDialog.h"
#include "platform/harness/TestMode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Network::AddressErrorInfo;
using Network::IPConfigDialog;
using Network::NetworkSetupDialog;

constexpr uint32_t Ip(int a, int b, int c, int d)
{
    return (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | uint32_t(d);
}

class AddressDialogTest : public NonMenuTest::NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuTest::NonMenuFixture::SetUp();
        Network::RegisterAddressPages();
    }
    void TearDown() override
    {
        Dialog = Kit::Pin<NetworkSetupDialog>();
        MainApp::Settings().NetworkSetup->CurrentIfConfig = nullptr;
        NonMenuTest::NonMenuFixture::TearDown();
        // A case may end with an octet's digit timer or the error box's
        // time-out still armed, and an armed timer keeps its dialog alive:
        // drop them and collect, as the program does when its loop ends.
        Kit::ReclaimAtEnd();
    }

    NetworkSetupDialog* OpenDialog()
    {
        Dialog = OpenFromMenu<NetworkSetupDialog>();
        return Dialog.Get();
    }
    // The entry dialog on top, or null.
    IPConfigDialog* Entry()
    {
        auto* entry = Kit::Cast<IPConfigDialog>(NonMenu()->OnGetFocus());
        return entry && entry->IsOpen() ? entry : nullptr;
    }
    AddressErrorInfo* ErrorBox() { return Kit::Cast<AddressErrorInfo>(Dialog->OnGetFocus()); }
    // Switches DHCP off with the check box, then moves to the address button
    // of `type` and opens its entry.
    void OpenEntry(int32_t type)
    {
        if (Dialog->DHCPCheckBox->OnGetIsChecked())
            Press(Core::KEY_OK);
        for (int32_t i = 0; i <= type; ++i)
            Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
    }
    void Type(const std::string& digits)
    {
        for (char digit : digits)
            Press(Core::KEY_0 + (digit - '0'));
    }
    // Types "a.b.c.d" into the open entry, box by box, and presses OK.
    void TypeAddress(const std::string& dotted)
    {
        size_t start = 0;
        for (int box = 0; box < 4; ++box) {
            const size_t end = dotted.find('.', start);
            Type(dotted.substr(start, end - start));
            if (box < 3)
                Press(Core::KEY_RIGHT);
            start = end + 1;
        }
        Press(Core::KEY_OK);
    }
    // The address of that type the middleware keeps for the wired interface.
    static uint32_t Stored(int32_t type)
    {
        Structures::IF_Configuration* config = MainApp::Settings().NetworkSetup->LAN_GetIfState(0);
        const uint8_t(*fields[])[4] = {&config->IPAddress, &config->SubnetMask, &config->Gateway, &config->DNS1,
                                       &config->DNS2};
        return Network::JoinOctets(*fields[type]);
    }
    static bool StoredDhcp() { return MainApp::Settings().NetworkSetup->LAN_GetIfState(0)->Mode != 0; }

    Kit::Pin<NetworkSetupDialog> Dialog;
};

TEST_F(AddressDialogTest, TheCheckBoxSwitchesDhcpAndTheAddressButtons)
{
    NetworkSetupDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto buttonsOff = [&](bool off) {
        for (int32_t type = 0; type < Network::AddressTypeCount; ++type) {
            SCOPED_TRACE(type);
            EXPECT_EQ(dialog->AddressButton(type)->OnGetIsDisabled(), off);
            EXPECT_EQ(dialog->AddressButton(type)->OnGetEnabled(), !off);
        }
    };
    EXPECT_TRUE(dialog->DHCPCheckBox->OnGetIsChecked());
    EXPECT_EQ(dialog->IPButton->OnGetText().ToUtf8(), "192.168.1.57");
    EXPECT_EQ(dialog->DNS2Button->OnGetText().ToUtf8(), "8.8.8.8");
    buttonsOff(true);
    // Down skips the greyed buttons: the OK button, then round to the box.
    Press(Core::KEY_DOWN);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->OkButton.Get());
    Press(Core::KEY_DOWN);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->DHCPCheckBox.Get());

    Press(Core::KEY_OK);
    EXPECT_FALSE(dialog->DHCPCheckBox->OnGetIsChecked());
    EXPECT_FALSE(StoredDhcp());
    EXPECT_EQ(Stored(Network::IPAddressType), Ip(192, 168, 1, 57));
    buttonsOff(false);
    Press(Core::KEY_DOWN);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->IPButton.Get());
    Press(Core::KEY_UP);
    Press(Core::KEY_OK);
    EXPECT_TRUE(StoredDhcp());
    buttonsOff(true);
}

TEST_F(AddressDialogTest, DigitsBuildAnOctetClampedTo255)
{
    ASSERT_NE(OpenDialog(), nullptr);
    OpenEntry(Network::IPAddressType);
    IPConfigDialog* entry = Entry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Spinner(0)->OnGetText().ToUtf8(), "192");
    Type("30");
    EXPECT_EQ(entry->Spinner(0)->OnGetCurrent(), 30);
    Type("0");
    EXPECT_EQ(entry->Spinner(0)->OnGetText().ToUtf8(), "255");
    Type("7");
    EXPECT_EQ(entry->Spinner(0)->OnGetCurrent(), 7);
    // A digit more than 3 s later starts a new number too.
    Advance(3100);
    Type("4");
    EXPECT_EQ(entry->Spinner(0)->OnGetCurrent(), 4);
    // Up does not step.
    Press(Core::KEY_UP);
    EXPECT_EQ(entry->Spinner(0)->OnGetCurrent(), 4);
}

TEST_F(AddressDialogTest, AnEmptiedBoxShowsItsOctetAgainWhenLeft)
{
    ASSERT_NE(OpenDialog(), nullptr);
    OpenEntry(Network::IPAddressType);
    IPConfigDialog* entry = Entry();
    ASSERT_NE(entry, nullptr);
    Press(Core::KEY_RIGHT);
    Press(Core::KEY_DOWN);
    EXPECT_TRUE(entry->Spinner(1)->OnGetText().IsEmpty());
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(entry->Spinner(1)->OnGetText().ToUtf8(), "168");
    EXPECT_EQ(entry->OnGetFocus(), entry->Spinner(2));
    // Right and left go round both ends.
    Press(Core::KEY_RIGHT);
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(entry->OnGetFocus(), entry->Spinner(0));
    Press(Core::KEY_LEFT);
    EXPECT_EQ(entry->OnGetFocus(), entry->Spinner(3));
    // An emptied box saved as it is keeps its octet.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_EQ(Stored(Network::IPAddressType), Ip(192, 168, 1, 57));
}

TEST_F(AddressDialogTest, EachAddressIsCheckedByItsKind)
{
    struct Case {
        int32_t Type;
        const char* Typed;
        uint32_t Address;
        const char* Error;  // null: accepted
    };
    const Case cases[] = {
        {Network::IPAddressType, "10.0.0.1", Ip(10, 0, 0, 1), nullptr},
        {Network::IPAddressType, "0.0.0.0", 0, "An invalid address was entered."},
        {Network::SubnetMaskType, "255.255.255.0", Ip(255, 255, 255, 0), nullptr},
        {Network::SubnetMaskType, "255.0.255.0", Ip(255, 0, 255, 0), "Invalid subnet mask"},
        {Network::SubnetMaskType, "0.255.255.0", Ip(0, 255, 255, 0), "Invalid subnet mask"},
        {Network::SubnetMaskType, "0.0.0.0", 0, "Invalid subnet mask"},
        {Network::GatewayType, "10.0.0.254", Ip(10, 0, 0, 254), nullptr},
        {Network::GatewayType, "0.0.0.0", 0, "An invalid address was entered."},
        {Network::DNS1Type, "0.0.0.0", 0, nullptr},
        {Network::DNS2Type, "1.2.3.4", Ip(1, 2, 3, 4), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " as type " + std::to_string(c.Type));
        CloseAll();
        NetworkSetupDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        OpenEntry(c.Type);
        ASSERT_NE(Entry(), nullptr);
        const uint32_t before = Stored(c.Type);
        TypeAddress(c.Typed);
        EXPECT_EQ(Entry(), nullptr);
        EXPECT_TRUE(dialog->IsOpen());
        if (!c.Error) {
            EXPECT_EQ(Stored(c.Type), c.Address);
            EXPECT_EQ(dialog->AddressButton(c.Type)->OnGetText(), Network::DottedAddress(c.Address));
            EXPECT_EQ(ErrorBox(), nullptr);
            continue;
        }
        EXPECT_EQ(Stored(c.Type), before);
        AddressErrorInfo* box = ErrorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->OnGetCaption().ToUtf8(), c.Error);
        // Over the addresses it is about, with the focus.
        EXPECT_EQ(box->OnGetBounds(), (Kit::Rect {115, 61, 385, 121}));
        Press(Core::KEY_OK);
        EXPECT_EQ(ErrorBox(), nullptr);
        // The focus is back on the address that was edited.
        EXPECT_EQ(dialog->GetFocusedCtrl(), dialog->AddressButton(c.Type));
        EXPECT_EQ(dialog->AddressButton(c.Type)->OnGetText(), Network::DottedAddress(before));
    }
}

TEST_F(AddressDialogTest, ARefusedAddressBringsBackTheStoredOnesAfterTheBox)
{
    NetworkSetupDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    OpenEntry(Network::IPAddressType);
    TypeAddress("10.0.0.1");
    // A gateway typed but refused leaves every stored address as it was.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    ASSERT_NE(Entry(), nullptr);
    Entry()->Spinner(0)->OnSetCurrent(0);
    Entry()->Spinner(1)->OnSetCurrent(0);
    Entry()->Spinner(2)->OnSetCurrent(0);
    Entry()->Spinner(3)->OnSetCurrent(0);
    Press(Core::KEY_OK);
    ASSERT_NE(ErrorBox(), nullptr);
    // The buttons show the stored addresses again once the box goes, even
    // when something changed them meanwhile.
    dialog->IPButton->OnSetAddress(Ip(1, 1, 1, 1));
    dialog->MaskButton->OnSetAddress(Ip(2, 2, 2, 2));
    Advance(AddressErrorInfo::ShowTime + 100);
    EXPECT_EQ(ErrorBox(), nullptr);
    EXPECT_EQ(dialog->IPButton->OnGetText().ToUtf8(), "10.0.0.1");
    EXPECT_EQ(dialog->MaskButton->OnGetText().ToUtf8(), "255.255.255.0");
    EXPECT_EQ(dialog->GatewayButton->OnGetText().ToUtf8(), "192.168.1.1");
    EXPECT_EQ(Stored(Network::GatewayType), Ip(192, 168, 1, 1));
}

TEST_F(AddressDialogTest, AfterTheBoxTheKeysGoOnFromTheEditedAddress)
{
    NetworkSetupDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    OpenEntry(Network::SubnetMaskType);
    TypeAddress("0.0.0.0");
    ASSERT_NE(ErrorBox(), nullptr);
    Advance(AddressErrorInfo::ShowTime + 100);
    ASSERT_EQ(ErrorBox(), nullptr);
    // From the subnet mask, two rows down is the DNS address.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_EQ(Entry()->AddressType, Network::DNS1Type);
}

TEST_F(AddressDialogTest, BackInTheEntryClosesOnlyTheEntry)
{
    NetworkSetupDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    OpenEntry(Network::SubnetMaskType);
    ASSERT_NE(Entry(), nullptr);
    Type("128");
    Press(Core::KEY_BACK);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->MaskButton->OnGetText().ToUtf8(), "255.255.255.0");
    EXPECT_EQ(Stored(Network::SubnetMaskType), Ip(255, 255, 255, 0));
    // The entry's own time-out closes it alone as well.
    Press(Core::KEY_OK);
    ASSERT_NE(Entry(), nullptr);
    Advance(NonMenuSystem::ZornWidgetClass::ZornTimeOut + 100);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_TRUE(dialog->IsOpen());
}

class ErrorBoxTest : public AddressDialogTest {
protected:
    // A box inside an open setup dialog, focused, closing itself when told.
    AddressErrorInfo* ShowBox()
    {
        NetworkSetupDialog* dialog = OpenDialog();
        AddressErrorInfo* box = nullptr;
        KitTest::RunTurn([&] {
            box = Kit::New<AddressErrorInfo>();
            box->OnClose =
                Kit::SlotOf(static_cast<Network::NetworkSetupDialog*>(dialog), &NetworkSetupDialog::DoCloseErrorInfo);
            box->OnSetParent(dialog);
            box->Open();
            dialog->OnSetFocus(box);
        });
        return box;
    }
};

TEST_F(ErrorBoxTest, AnyKeyEvenAReleaseDismissesTheBox)
{
    for (bool down : {true, false}) {
        SCOPED_TRACE(down ? "key down" : "key up");
        CloseAll();
        ASSERT_NE(ShowBox(), nullptr);
        Kit::Pin<Events::VELK_EVENT_KEY> key = Key(Core::KEY_VOLUME_UP, false, down);
        Dispatch(key);
        EXPECT_EQ(ErrorBox(), nullptr);
        EXPECT_EQ(Stored(Network::IPAddressType), Ip(192, 168, 1, 57));
    }
}

TEST_F(ErrorBoxTest, TheTwoSecondsCountOnlyWhileTheBoxHasTheFocus)
{
    Kit::Pin<AddressErrorInfo> box = ShowBox();
    ASSERT_NE(box.Get(), nullptr);
    EXPECT_EQ(box->Message->OnGetString().ToUtf8(), "An invalid address was entered.");
    Advance(1500);
    KitTest::RunTurn([&] { Dialog->OnSetFocus(Dialog->OkButton); });
    Advance(3000);
    EXPECT_EQ(box->OnGetOwner(), Dialog.Get());
    KitTest::RunTurn([&] { Dialog->OnSetFocus(box.Get()); });
    Advance(1500);
    EXPECT_EQ(box->OnGetOwner(), Dialog.Get());
    Advance(600);
    EXPECT_EQ(box->OnGetOwner(), nullptr);
}

class ESNDialogTest : public NonMenuTest::NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuTest::NonMenuFixture::SetUp();
        Network::RegisterAddressPages();
    }
};

TEST_F(ESNDialogTest, ShowsTheSerialAndOpensWithoutOne)
{
    struct Case {
        const char* Name;
        bool Fails;
        const char* Shown;
    };
    for (const Case& c : {Case {"known", false, "NFXSIM-TVUI2013-000000001"}, Case {"none", true, ""}}) {
        SCOPED_TRACE(c.Name);
        CloseAll();
        if (c.Fails)
            Sim::TestMode::SetResult("VELK_NetFlixGetESN", -1);
        auto dialog = OpenFromMenu<Network::ESNDialog>();
        ASSERT_NE(dialog.Get(), nullptr);
        EXPECT_EQ(dialog->Value->OnGetString().ToUtf8(), c.Shown);
        EXPECT_EQ(dialog->Label->OnGetString().ToUtf8(), "Netflix ESN:");
        // Without the Netflix setup menu OK clears the UI.
        Press(Core::KEY_OK);
        EXPECT_FALSE(dialog->IsOpen());
    }
}

}  // namespace
