// The framed-look wireless dialogs of the networking menu: the scan, the
// WPS and key-entry questions, the manual dialog, the status page and the
// connection test, over the simulated line-up's networks (HomeNetwork
// WPA2, Neighbours-5G WPA2, CoffeeShop open, "Old Router" WEP).

#include "facade/ruziriv/Settings.h"
#include "tests/network/setup/NetworkPagesSupport.h"

#include "core/widgetmanager/Layers.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/NetworkConfirmDialog.h"
#include "network/setup/NetworkStatusDialog.h"
#include "network/setup/SetupErrorPages.h"
#include "network/setup/WirelessAdvancedDialog.h"
#include "network/setup/WirelessScanDialog.h"
#include "nonmenu/options/OptionDialog.h"
#include "resources/bitmaps/Bitmaps.h"
#include "root/mainapp/Root.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using NetworkTest::PagesFixture;

// Each test gets its dialog through Open, drives it with keys, dispatched events and simulated
// time, then reads its widgets and the log of simulated middleware calls. Open pins the form, so a
// test may still ask the returned pointer IsOpen() after the dialog has closed.
class ZornDialogsTest : public PagesFixture {
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        // The pages find the keyboard and the option list by name, as the
        // program registers them.
        MainApp::RegisterClassesByName();
    }
    void TearDown() override
    {
        // The pin is dropped before the base teardown, so the fixture itself no longer keeps a
        // closed form alive while the menu is taken down.
        Held = Kit::Pin<Primitives::KeyRoutingForm>();
        PagesFixture::TearDown();
    }
    // Opens T from the menu with an integer argument whose meaning belongs to T: the scan dialog
    // takes its mode this way. The plain pointer stays usable only as long as Held pins that form,
    // which means until the next Open or the teardown.
    template <class T>
    T* Open(int32_t value = 0)
    {
        auto form = OpenFromMenu<T>(value);
        Held = form.Get();
        return form.Get();
    }
    // Finds a dialog by window ID, not by class, so callers still have to check for null and for
    // the class. The key-entry and WPS PIN dialogs are found under this ID, the status page under
    // the one in Status().
    Primitives::KeyRoutingForm* Confirm() { return Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog); }
    Primitives::KeyRoutingForm* Status() { return Find(WinIDs::WIN_ID_ConfirmOneOptionDialog); }
    void Focus(Core::Group* form, Core::View* control)
    {
        // The focus change runs inside a turn of its own, so it has taken effect before the test
        // presses the next key.
        KitTest::RunTurn([&] { form->OnSetFocus(control); });
    }
    static RuziRiv::Wrapper* Settings() { return &MainApp::Settings(); }

    // Holds one form at a time. In tests that open a dialog per loop pass, the pointer of an
    // earlier pass is no longer covered by it.
    Kit::Pin<Primitives::KeyRoutingForm> Held;
};

TEST_F(ZornDialogsTest, TheStatusPageTakesACompletedJoinOnly)
{
    auto* page = Open<Network::NetworkStatusDialog>();
    ASSERT_NE(page, nullptr);
    auto* done = Kit::New<Events::WlanConnectCompleteEvent>();
    done->Status = Events::WlanConnectCompleteEvent::Complete;
    // The event is pinned across the dispatch, as the test made it with New and otherwise holds
    // only a plain pointer.
    Kit::Pin<Events::WlanConnectCompleteEvent> held = done;
    // Dispatch answers who took the event. The completed join comes back as the page itself, while
    // the event with status 0 further down must not, and it must leave the page open.
    EXPECT_EQ(Dispatch(done), page);
    EXPECT_TRUE(Traced("------- WIRELESS CONNECT COMPLETE in status DIALOG"));
    auto* failed = Kit::New<Events::WlanConnectCompleteEvent>();
    failed->Status = 0;
    Kit::Pin<Events::WlanConnectCompleteEvent> held2 = failed;
    EXPECT_NE(Dispatch(failed), page);
    EXPECT_TRUE(page->IsOpen());
}

TEST_F(ZornDialogsTest, TheStatusPageHasItsOwnNarrowButtonCentred)
{
    auto* page = Open<Network::NetworkStatusDialog>();
    ASSERT_NE(page, nullptr);
    const Kit::Rect button = page->OkButton->OnGetBounds();
    EXPECT_EQ(button.Width(), 110);
    // The left edge is half of what the page's width leaves beside the 110 pixels, in whole
    // numbers, so an odd remainder is rounded down.
    EXPECT_EQ(button.Left, (page->OnGetSize().X - 110) / 2);
    // The dialogs' button look, as the connection test's button has.
    EXPECT_EQ(page->OkButton->Nonfocused_Bitmap, &Bitmaps::DialogButtonNonfocus);
    EXPECT_EQ(page->OkButton->Focused_Bitmap, &Bitmaps::DialogButtonFocus);
}

TEST_F(ZornDialogsTest, TheConnectionTestTurnsResultsIntoItsLines)
{
    // One result event and what the page must make of it. A null line text means that this test is
    // still running, so there is no text to compare yet.
    struct Case {
        const char* Name;
        int32_t Rate, Dns, Ntp;
        const char* DnsLine;
        const char* NtpLine;
        const char* RateLine;
        bool Done;
    };
    // An NTP result of 2 counts as pending while DNS has passed, but once DNS has failed the same
    // 2 ends as "Failed", and so does a rate of 0. An NTP failure alone does not finish the test,
    // even with a rate at hand; in these rows only a full pass or a DNS failure does.
    const Case cases[] = {
        {"NTP pending, no rate", 0, 1, 2, "Passed", nullptr, nullptr, false},
        {"NTP failed with a rate", 2000, 1, 0, "Passed", "Failed", "2000KBit/sec", false},
        {"all passed", 500, 1, 1, "Passed", "Passed", "500KBit/sec", true},
        {"DNS failed", 0, 0, 2, "Failed", "Failed", "Failed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* page = Open<Network::ConnectionTestDialog>();
        ASSERT_NE(page, nullptr);
        // The call log starts afresh in each pass, so the count of quit calls at the end belongs
        // to this page alone.
        Forget();
        auto* result = Kit::New<Events::NetworkTestResultsEvent>();
        result->Result0 = c.Rate;
        result->Result1 = c.Dns;
        result->Result2 = c.Ntp;
        Dispatch(result);
        // Checks one line of the page: with an expected text the button must have stopped and show
        // exactly that, without one it must still be running.
        auto line = [](Network::TestingButton* button, const char* expected) {
            if (expected) {
                EXPECT_FALSE(button->Running());
                EXPECT_EQ(button->OnGetText().ToUtf8(), expected);
            } else {
                EXPECT_TRUE(button->Running());
            }
        };
        line(page->Dns, c.DnsLine);
        line(page->Ntp, c.NtpLine);
        line(page->Throughput, c.RateLine);
        EXPECT_EQ(page->TestDone, c.Done);
        EXPECT_EQ(page->OkButton->OnGetText().ToUtf8(), c.Done ? "Done" : "Cancel");
        if (c.Done) {
            // A finished test closes its page by itself after DoneTimeOut, with no key pressed.
            Advance(Network::ConnectionTestDialog::DoneTimeOut);
            EXPECT_FALSE(page->IsOpen());
        } else {
            // From a menu the time limit is a minute; it fails what still waits.
            Advance(60000);
            // The time limit finishes the test but does not close the page; that takes a further
            // DoneTimeOut, so the viewer can read the outcome. A line already settled, such as DNS
            // with "Passed", keeps its text.
            EXPECT_TRUE(page->TestDone);
            EXPECT_TRUE(page->IsOpen());
            EXPECT_FALSE(page->Ntp->Running());
            EXPECT_EQ(page->Dns->OnGetText().ToUtf8(), c.DnsLine);
            Advance(Network::ConnectionTestDialog::DoneTimeOut);
            EXPECT_FALSE(page->IsOpen());
        }
        // The quit call must not come twice, although both the end of the test and the closing of
        // the page lie behind this point.
        EXPECT_EQ(Calls("VELK_LAN_Test_Network_Quit"), 1u) << "the test ends exactly once";
    }
}

TEST_F(ZornDialogsTest, LeavingTheTestEarlyEndsIt)
{
    auto* page = Open<Network::ConnectionTestDialog>();
    ASSERT_NE(page, nullptr);
    // The open parenthesis in the search text keeps VELK_LAN_Test_Network_Quit, which begins with
    // the same name, out of the list.
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_LAN_Test_Network("),
              (std::vector<std::string> {"VELK_LAN_Test_Network(15)"}));
    // No result has arrived yet, so here it is the closing that has to send the quit call and stop
    // the animation.
    Press(Core::KEY_EXIT);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(Calls("VELK_LAN_Test_Network_Quit"), 1u);
    EXPECT_FALSE(Settings()->IsAnimating());
}

TEST_F(ZornDialogsTest, TheEnrolPinIsEightDigitsAndOKJoinsWithoutGenerate)
{
    // The simulated call succeeds with 0 and hands out 1234 through its first argument. The view
    // must pad that to eight digits with leading zeros, giving "00001234".
    Sim::TestMode::SetResult("VELK_GenerateWPSPin", 0);
    Sim::TestMode::SetOutInt("VELK_GenerateWPSPin", 0, 1234);
    auto* dialog = Open<Network::WPSGeneratePinDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->PinView->OnGetString().ToUtf8(), "00001234");
    // Clearing the log here leaves only what OK causes, so the single join below cannot be mixed
    // up with calls made while opening.
    Forget();
    Focus(dialog, dialog->YesButton);
    Press(Core::KEY_OK);
    const std::vector<std::string> joins = Sim::TestMode::CallLog("VELK_WLAN_WPSJoinByPinEx");
    ASSERT_EQ(joins.size(), 1u);
    // Searching for the bare "1234" also catches the padded form, as "00001234" contains it.
    EXPECT_EQ(joins[0].find("1234"), std::string::npos) << "the PIN reached the call log";
    EXPECT_TRUE(Kit::IsA(Status(), &Network::NetworkStatusDialog::ClassOf()));
}

TEST_F(ZornDialogsTest, TheEntryShowsOneStarPerCharacterAndLeftRightStayOnTheButtons)
{
    auto* dialog = Open<Network::PinEnterDialog>(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption.ToUtf8(), "WiFi Setup");
    KeyboardAnswer("abc");
    EXPECT_EQ(dialog->EntryView->OnGetString().ToUtf8(), "***");
    // The second answer replaces the first instead of being appended: eight stars follow, not
    // eleven, while Entry keeps the plain text behind them.
    KeyboardAnswer("12345678");
    EXPECT_EQ(dialog->EntryView->OnGetString().ToUtf8(), "********");
    EXPECT_EQ(dialog->Entry.ToUtf8(), "12345678");

    // After an answer the focus is on the keyboard button, and LEFT does nothing there. Only
    // between Yes and No do LEFT and RIGHT move the focus.
    EXPECT_EQ(dialog->OnGetFocus(), dialog->KeyboardButton.Get());
    Press(Core::KEY_LEFT);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->KeyboardButton.Get());
    Focus(dialog, dialog->NoButton);
    Press(Core::KEY_LEFT);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->YesButton.Get());
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->NoButton.Get());
}

TEST_F(ZornDialogsTest, AnEmptyEntryStartsNothingButStillShowsTheStatus)
{
    auto* dialog = Open<Network::PinEnterDialog>(1);
    ASSERT_NE(dialog, nullptr);
    Forget();
    Focus(dialog, dialog->YesButton);
    Press(Core::KEY_OK);
    // With nothing typed no join may reach the middleware, yet OK still leads on to the status
    // page, as it does after a real join.
    EXPECT_EQ(Calls("VELK_WLAN_WPSJoinByPinEx"), 0u);
    EXPECT_TRUE(Kit::IsA(Status(), &Network::NetworkStatusDialog::ClassOf()));
}

// Adds nothing to the fixture; it gives the scan tests a suite name of their own. Held, Open and
// the finders are inherited.
class ScanDialogTest : public ZornDialogsTest {};

TEST_F(ScanDialogTest, KeptResultsShowAtOnceWithoutTheCircle)
{
    // Fills the result list before any dialog exists: start a scan, let two seconds pass, then
    // load. The four access points loaded are the whole simulated line-up.
    Settings()->NetworkSetup->WLAN_ScanAccessPoint({});
    Sim::TestMode::AdvanceClock(2000);
    ASSERT_EQ(Settings()->NetworkSetup->WLAN_LoadAccessPoints(), 4);
    // This flag is what lets the dialog use the loaded list. The log is cleared after it, so that
    // the scan made by hand above does not count against the expected zero.
    Settings()->NetworkSetup->KeepScanResult = true;
    Forget();
    auto* dialog = Open<Network::WirelessScanDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ShowWaiting, 0);
    EXPECT_EQ(Calls("VELK_WLAN_Scan"), 0u);
}

TEST_F(ScanDialogTest, F1ScansAgainOnlyWhenIdleAndBackStopsARunningScan)
{
    auto* dialog = Open<Network::WirelessScanDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ShowWaiting, 1);
    // With no kept results, opening the dialog starts a scan at once and shows the waiting circle.
    EXPECT_EQ(Calls("VELK_WLAN_Scan"), 1u);
    // F1 during a running scan is ignored, so the count stays at 1. Once FinishScan has ended that
    // scan, the same key starts the second one.
    Press(Core::KEY_FUNC1);
    EXPECT_EQ(Calls("VELK_WLAN_Scan"), 1u);
    FinishScan();
    EXPECT_EQ(dialog->ShowWaiting, 0);
    Press(Core::KEY_FUNC1);
    EXPECT_EQ(Calls("VELK_WLAN_Scan"), 2u);
    EXPECT_EQ(dialog->ShowWaiting, 1);
    // BACK arrives while the second scan is running, so closing has to stop it. The first scan
    // ended by itself and needs no stop call, hence a count of 1.
    Press(Core::KEY_BACK);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(Calls("VELK_WLAN_StopScan"), 1u);
}

TEST_F(ScanDialogTest, AStandbyStopsTheScanFirst)
{
    auto* dialog = Open<Network::WirelessScanDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = 1;
    // The standby event arrives in the middle of the first scan. The dialog must stop that scan
    // and close, and no application is left afterwards.
    Dispatch(standby);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(Calls("VELK_WLAN_StopScan"), 1u);
    EXPECT_EQ(App(), nullptr);
}

TEST_F(ScanDialogTest, TheChoiceLeadsByModeAndSecurity)
{
    // Row is the number of DOWN presses before OK, counted from the first network. Next is the
    // exact class of the dialog that must follow.
    struct Case {
        const char* Name;
        int32_t Mode;
        int32_t PinMode;
        int32_t Row;
        const Kit::Class* Next;
    };
    // In mode 0 the network's security decides: row 0 is protected and asks for a key, row 2 is
    // open and goes straight to the status page. In mode 1 the PIN mode decides between showing a
    // generated PIN (0) and asking for one (1), with the same row chosen both times.
    const Case cases[] = {
        {"protected network", 0, 0, 0, &Network::PinEnterDialog::ClassOf()},
        {"open network", 0, 0, 2, &Network::NetworkStatusDialog::ClassOf()},
        {"WPS PIN, enrol", 1, 0, 0, &Network::WPSGeneratePinDialog::ClassOf()},
        {"WPS PIN, register", 1, 1, 0, &Network::PinEnterDialog::ClassOf()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KitTest::RunTurn([&] { Settings()->OnSetWPSPinMode(c.PinMode); });
        auto* dialog = Open<Network::WirelessScanDialog>(c.Mode);
        ASSERT_NE(dialog, nullptr);
        FinishScan();
        for (int32_t i = 0; i < c.Row; ++i)
            Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
        EXPECT_FALSE(dialog->IsOpen());
        // The status page has a window ID of its own, so the expected class also tells which
        // finder to use.
        Primitives::KeyRoutingForm* next = c.Next == &Network::NetworkStatusDialog::ClassOf() ? Status() : Confirm();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Kit::IsExactly(next, c.Next)) << next->GetClass().Name;
        // The scan dialog has closed by now, but the next dialog keeps its class as the previous
        // state.
        EXPECT_EQ(next->OnGetPrevState(), &Network::WirelessScanDialog::ClassOf());
        // Without this the next pass could find the dialog of this pass under the same window ID.
        CloseAll();
    }
}

TEST_F(ScanDialogTest, ATimedOutScanThatFindsNothingShowsOneNotice)
{
    auto* dialog = Open<Network::WirelessScanDialog>();
    ASSERT_NE(dialog, nullptr);
    // A minute without an end of the scan is the time limit: the circle goes away and NoAp is set.
    Advance(60000);
    EXPECT_EQ(dialog->ShowWaiting, 0);
    ASSERT_TRUE(dialog->NoAp);
    // The results call is set to succeed and to hand out 0 as its third argument, so the
    // completion event that arrives late finds no network either. It must not add a second notice
    // to the one from the time-out.
    Sim::TestMode::SetResult("VELK_WLAN_GetScanResults", 0);
    Sim::TestMode::SetOutInt("VELK_WLAN_GetScanResults", 2, 0);
    Dispatch(Kit::New<Events::WlanScanCompleteEvent>());
    // The notice is a child of the dialog, not a page of its own, so it is counted among the
    // children.
    int32_t notices = 0;
    for (int32_t i = 0; i < dialog->ChildCount(); ++i)
        notices += Kit::IsA(dialog->ChildAt(i), &Network::NoApFound::ClassOf()) ? 1 : 0;
    EXPECT_EQ(notices, 1);
}

// Groups the tests of the manual dialog; like the scan suite it adds no state of its own.
class AdvancedDialogTest : public ZornDialogsTest {};

TEST_F(AdvancedDialogTest, TheModeDecidesTheSecuritySent)
{
    struct Case {
        int32_t Mode, Authentication, Encryption;
        uint8_t Security, NoRecord;
    };
    // Authentication 2 with encryption 3 gives security 4 in mode 2 but 6 in mode 0, so the same
    // two settings are read differently by mode. Mode 1 sends 0xFF and is the only row with a 1 in
    // NoRecord, which is compared with the join's KeyIndex.
    const Case cases[] = {{1, 0, 0, 0xFF, 1}, {2, 2, 3, 4, 0}, {2, 1, 2, 3, 0}, {0, 2, 3, 6, 0}};
    for (const Case& c : cases) {
        // The three settings are stored before the dialog opens, in one turn, so the dialog starts
        // from a complete set.
        KitTest::RunTurn([&] {
            Settings()->OnSetConnectMode(c.Mode);
            Settings()->OnSetAuthentication(c.Authentication);
            Settings()->OnSetEncryption(c.Encryption);
        });
        auto* dialog = Open<Network::WirelessAdvancedDialog>();
        ASSERT_NE(dialog, nullptr);
        Structures::WLAN_Connection* join = dialog->GetConnection();
        EXPECT_EQ(join->Security, c.Security) << "mode " << c.Mode;
        EXPECT_EQ(join->KeyIndex, c.NoRecord) << "mode " << c.Mode;
        EXPECT_EQ(dialog->AuthenticationButton->OnGetEnabled(), c.Mode == 2);
        // A field that takes no focus looks greyed too.
        EXPECT_EQ(dialog->AuthenticationButton->OnGetIsDisabled(), c.Mode != 2);
        EXPECT_EQ(dialog->EncryptionButton->OnGetIsDisabled(), c.Mode != 2);
        CloseAll();
    }
}

TEST_F(AdvancedDialogTest, TheChoicesOpenTheOptionListAndTakeItsAnswer)
{
    // The start mode matters: one DOWN in the option list leads from mode 1 to Manual, which the
    // end of the test relies on.
    KitTest::RunTurn([&] { Settings()->OnSetConnectMode(1); });
    auto* dialog = Open<Network::WirelessAdvancedDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->OnGetFocus(), dialog->ModeButton.Get());
    const std::string before = dialog->ModeButton->OnGetText().ToUtf8();
    Press(Core::KEY_OK);
    // The list belongs to the non-menu side, so it is reached through the focus there, while the
    // dialog stays open in the menu.
    auto* list = Kit::Cast<NonMenuSystem::OptionDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(list, nullptr) << "OK on Connecting Mode opens the option list";
    EXPECT_EQ(list->OnGetLayer(), Layers::LAYER_H);
    EXPECT_TRUE(dialog->IsOpen());
    // The next mode (Manual) is taken, and the dialog shows it.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    EXPECT_EQ(Settings()->OnGetConnectMode(), Network::WirelessAdvancedDialog::ModeManual);
    EXPECT_NE(dialog->ModeButton->OnGetText().ToUtf8(), before);
    // Taking Manual must free the authentication field in the dialog that is already open, without
    // opening it again.
    EXPECT_TRUE(dialog->AuthenticationButton->OnGetEnabled());
}

TEST_F(AdvancedDialogTest, ManualWithoutEncryptionTurnsTheKeyOff)
{
    KitTest::RunTurn([&] {
        Settings()->OnSetConnectMode(2);
        Settings()->OnSetAuthentication(0);
        Settings()->OnSetEncryption(0);
    });
    auto* dialog = Open<Network::WirelessAdvancedDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->KeyButton->OnGetEnabled());
    EXPECT_TRUE(dialog->KeyButton->OnGetIsDisabled());
    Focus(dialog, dialog->YesButton);
    // UP from Yes has to pass over the key field, which takes no focus while encryption is off,
    // and land on the name.
    Press(Core::KEY_UP);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->NameButton.Get());
}

TEST_F(AdvancedDialogTest, ANameOfThirtyThreeCharactersIsRefused)
{
    auto* dialog = Open<Network::WirelessAdvancedDialog>();
    ASSERT_NE(dialog, nullptr);
    Focus(dialog, dialog->NameButton);
    KeyboardAnswer("Cafe");
    EXPECT_EQ(dialog->NameButton->OnGetText().ToUtf8(), "Cafe");
    Focus(dialog, dialog->NameButton);
    // A wireless network name holds at most 32 bytes, so 33 is the shortest name that is too long.
    // The refused answer must leave "Cafe" in place and bring up the error page.
    KeyboardAnswer(std::string(33, 'x').c_str());
    EXPECT_EQ(dialog->NameButton->OnGetText().ToUtf8(), "Cafe");
    auto* error = Kit::Cast<Network::AssistedSetupInvalidName>(Page());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(Kit::IsExactly(error, &Network::AssistedSetupInvalidName::ClassOf()));
    // The error page is titled as the page that failed, not with the name
    // the viewer had typed there.
    EXPECT_EQ(error->OnGetCaption().ToUtf8(), dialog->OnGetCaption().ToUtf8());
}

TEST_F(AdvancedDialogTest, CancelKeepsTheScanResults)
{
    auto* dialog = Open<Network::WirelessAdvancedDialog>();
    ASSERT_NE(dialog, nullptr);
    Focus(dialog, dialog->NoButton);
    Press(Core::KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    // With the flag set, a scan dialog opened next can show the kept list instead of scanning
    // again.
    EXPECT_TRUE(Settings()->NetworkSetup->KeepScanResult);
}

TEST_F(AdvancedDialogTest, AnOpenNetworkIsJoinedOnlyAfterYes)
{
    KitTest::RunTurn([&] {
        Settings()->OnSetConnectMode(2);
        Settings()->OnSetAuthentication(0);
        Settings()->OnSetEncryption(0);
    });
    auto* dialog = Open<Network::WirelessAdvancedDialog>();
    ASSERT_NE(dialog, nullptr);
    Focus(dialog, dialog->NameButton);
    KeyboardAnswer("CoffeeShop");
    Focus(dialog, dialog->YesButton);
    // The log is cleared after the name has been entered, so that both counts below depend only on
    // the two OK presses.
    Forget();
    Press(Core::KEY_OK);
    // The first OK only asks: the question opens over the dialog, which stays, and nothing is
    // joined yet.
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(PageClass(), "Network::CheckNoEncryption");
    EXPECT_EQ(Calls("VELK_WLAN_JoinNetwork"), 0u);
    // The question does not start on the button that joins; LEFT has to move there first, so a
    // second OK by itself would not confirm.
    Press(Core::KEY_LEFT);
    Press(Core::KEY_OK);
    EXPECT_EQ(Calls("VELK_WLAN_JoinNetwork"), 1u);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(Kit::IsA(Status(), &Network::NetworkStatusDialog::ClassOf()));
}

}  // namespace
