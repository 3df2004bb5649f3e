// The wireless setup flows page by page over the simulated line-up's
// networks (HomeNetwork WPA2, Neighbours-5G WPA2, CoffeeShop open, "Old
// Router" WEP with the key 12345): assisted setup with its questions and
// error pages, the connection test, the wireless information.

#include "facade/ruziriv/Settings.h"
#include "tests/network/setup/NetworkPagesSupport.h"

#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/NetworkConnectionTest.h"
#include "network/setup/SetupErrorPages.h"
#include "network/setup/WirelessInformationPages.h"

#include <gtest/gtest.h>

namespace {

using NetworkTest::PagesFixture;

// Walks through assisted setup, the connection test and the wireless information as a user would,
// with the simulated middleware answering. Choose() opens the network list, ends its scan and
// picks a row, which gives most assisted tests their starting page. From there keys, keyboard
// answers and result events lead to the next page, and the tests check its class, its texts and
// the calls logged on the way. The other fixtures open their pages directly or fill a form from a
// record.
class AssistedSetupTest : public PagesFixture {
protected:
    // The list page with the scan finished, on row `row` (0-based), OK.
    Kit::Pin<Network::AssistedSetup_ApInfo> Choose(int32_t row)
    {
        auto list = OpenFromMenu<Network::AssistedSetup_ApList>();
        EXPECT_TRUE(list);
        // The scan has to finish first: until then there are no rows to move through.
        FinishScan();
        for (int32_t i = 0; i < row; ++i)
            Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
        // The cast gives null when another page is on top, so callers check the result before
        // using it. ASSERT cannot be used here because the method returns a value.
        return Kit::Pin<Network::AssistedSetup_ApInfo>(Kit::Cast<Network::AssistedSetup_ApInfo>(Page()));
    }
};

TEST_F(AssistedSetupTest, AnOpenNetworkAsksFirstAndYesJoinsIt)
{
    struct Case {
        const char* Name;
        int32_t Answer;  // left presses on the question (1 = "Yes"), -1 none
        bool Joined;
    };
    // Zero left presses means OK on the question's default, which is "No". Letting the minute pass
    // must have the same effect.
    const Case cases[] = {{"yes", 1, true}, {"no", 0, false}, {"a minute without answer", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto page = Choose(2);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Info->NameRow->ValueString.ToUtf8(), "CoffeeShop");
        Press(Core::KEY_DOWN);  // from the greyed key row to Done
        Press(Core::KEY_OK);
        ASSERT_EQ(PageClass(), "Network::CheckNoEncryption");
        EXPECT_FALSE(page->OnGetVisible());
        Forget();
        if (c.Answer < 0) {
            // 60000 ms is the full minute after which the question answers itself.
            Advance(60000);
        } else {
            for (int32_t i = 0; i < c.Answer; ++i)
                Press(Core::KEY_LEFT);
            Press(Core::KEY_OK);
        }
        EXPECT_TRUE(page->OnGetVisible());
        // Counted from the Forget() just before the answer, so the one join can only come from
        // "Yes".
        EXPECT_EQ(Calls("VELK_WLAN_JoinNetwork"), c.Joined ? 1u : 0u);
        EXPECT_EQ(page->ShowWaiting, c.Joined ? 1 : 0);
        if (c.Joined) {
            ConnectComplete(Events::WlanConnectCompleteEvent::Complete);
            EXPECT_EQ(PageClass(), "Network::AssistedSetup_ApConnected");
        }
        // The loop picks its network afresh, so the pages of this case must be gone before the
        // list is opened again.
        CloseAll();
    }
}

TEST_F(AssistedSetupTest, AWEPKeyOfTenHexDigitsPassesAndElevenCharactersFail)
{
    auto page = Choose(3);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Info->OnGetSecurityMethod(), 1);
    // Lands in the key without any key press, because the page opens with the focus on the key
    // row.
    KeyboardAnswer("0123456789");
    EXPECT_EQ(page->Info->Key.ToUtf8(), "0123456789");
    EXPECT_EQ(page->Info->KeyRow->ValueString.ToUtf8(), "**********");
    EXPECT_TRUE(page->IsOpen());

    // Eleven characters match no WEP length. The page does more than refuse the text: it closes
    // and an error page takes its place.
    KeyboardAnswer("0123456789a");
    EXPECT_FALSE(page->IsOpen());
    auto* error = Page();
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(Kit::IsExactly(error, &Network::AssistedSetupInvalidWEPKey::ClassOf())) << PageClass();
    EXPECT_EQ(error->Caption.ToUtf8(), "Assisted Setup");
    // Back leads to a new setup page, on the same network, with no key.
    Press(Core::KEY_BACK);
    auto* again = Kit::Cast<Network::AssistedSetup_ApInfo>(Page());
    ASSERT_NE(again, nullptr) << PageClass();
    EXPECT_EQ(again->Info->NameRow->ValueString.ToUtf8(), "Old Router");
    // Even the ten digits accepted earlier are gone, since the new page is filled from the chosen
    // network and not from the old form.
    EXPECT_EQ(again->Info->Key.ToUtf8(), "");
}

TEST_F(AssistedSetupTest, AFailedOrSilentJoinShowsWhy)
{
    struct Case {
        const char* Name;
        int32_t Status;  // -1: no answer within 36 s
        const Kit::Class* Error;
    };
    // Status 3 alone leads to the security error; a plain failure and silence share the page for a
    // network not found.
    const Case cases[] = {
        {"join failed", 0, &Network::AssistedSetupNoApFound::ClassOf()},
        {"wrong key", 3, &Network::AssistedSetupSecureError::ClassOf()},
        {"no answer", -1, &Network::AssistedSetupNoApFound::ClassOf()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto page = Choose(0);
        ASSERT_TRUE(page);
        // Sixteen characters satisfy the WPA2 length rule of 8 to 63, so the page accepts the key
        // and the failure can only come from the join.
        KeyboardAnswer("not-the-home-key");
        Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
        ASSERT_EQ(page->ShowWaiting, 1);
        Press(Core::KEY_OK);
        EXPECT_TRUE(page->IsOpen()) << "OK does nothing while the join runs";
        if (c.Status < 0)
            Advance(Network::AssistedSetup_ApInfo::JoinTimeOut);
        else
            ConnectComplete(c.Status);
        ASSERT_NE(Page(), nullptr);
        EXPECT_TRUE(Kit::IsExactly(Page(), c.Error)) << PageClass();
        CloseAll();
    }
}

TEST_F(AssistedSetupTest, BackKeepsTheScanResultsForTheList)
{
    auto page = Choose(1);
    ASSERT_TRUE(page);
    Forget();
    Press(Core::KEY_BACK);
    EXPECT_EQ(PageClass(), "Network::AssistedSetup_ApList");
    // Forget() cleared the scan made by Choose(), so zero means the list was rebuilt from the kept
    // results. It is also not busy, and its rows can be used at once.
    EXPECT_EQ(Calls("VELK_WLAN_Scan"), 0u);
    EXPECT_EQ(Page()->ShowWaiting, 0);
}

class ConnectionTestPageTest : public PagesFixture {
protected:
    // Sends one result of the running test: outcome 0 is a failure and 1 a success, and the second
    // number says which test it belongs to.
    void Result(int32_t outcome, int32_t test)
    {
        auto* event = Kit::New<Events::NetworkTestResultsEvent>();
        event->Result0 = outcome;
        event->Result1 = test;
        Dispatch(event);
    }
};

TEST_F(ConnectionTestPageTest, ADnsFailureAloneGoesOnAndASpeedFailureEndsTheTest)
{
    auto page = OpenFromMenu<Network::NetworkConnectionTest>();
    ASSERT_TRUE(page);
    // The open bracket in the name keeps VELK_LAN_Test_Network_Quit out of the match.
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_LAN_Test_Network("),
              (std::vector<std::string> {"VELK_LAN_Test_Network(5)"}));
    EXPECT_TRUE(MainApp::Settings().IsAnimating());
    // A failed name lookup is not final, so the page stays open for the next result; the failure
    // of test 4 closes it at once.
    Result(0, Network::NetworkConnectionTest::DnsTest);
    EXPECT_TRUE(page->IsOpen());
    Result(0, 4);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(PageClass(), "Network::NetworkTestFail");
    EXPECT_FALSE(MainApp::Settings().IsAnimating());
    // A late success reaches no test page.
    Result(1, 4);
    // Longer than the two seconds a success waits before its page, so a success page that was
    // wrongly scheduled would have shown by now.
    Advance(3000);
    EXPECT_EQ(PageClass(), "Network::NetworkTestFail");
}

TEST_F(ConnectionTestPageTest, SuccessShowsItsPageTwoSecondsLater)
{
    auto page = OpenFromMenu<Network::NetworkConnectionTest>();
    ASSERT_TRUE(page);
    Result(1, Network::NetworkConnectionTest::DnsTest);
    // The two checks enclose the two-second delay: still open at 1900 ms, replaced by 2100 ms.
    Advance(1900);
    EXPECT_TRUE(page->IsOpen());
    Advance(200);
    EXPECT_EQ(PageClass(), "Network::NetworkTestSuccess");
    // The success page closes itself after its show time and leaves no page behind.
    Advance(Network::NetworkTestSuccess::ShowTime);
    EXPECT_EQ(PageClass(), "none");
}

TEST_F(ConnectionTestPageTest, EscapeEndsTheTestAndBackDoesNot)
{
    auto page = OpenFromMenu<Network::NetworkConnectionTest>();
    ASSERT_TRUE(page);
    Press(Core::KEY_BACK);
    EXPECT_FALSE(page->IsOpen());
    // Back closes the page without telling the middleware to quit. The log is not cleared
    // afterwards, so the single quit at the end belongs to exit alone.
    EXPECT_EQ(Calls("VELK_LAN_Test_Network_Quit"), 0u);
    page = OpenFromMenu<Network::NetworkConnectionTest>();
    ASSERT_TRUE(page);
    Press(Core::KEY_EXIT);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(Calls("VELK_LAN_Test_Network_Quit"), 1u);
}

class WirelessInformationTest : public PagesFixture {};

TEST_F(WirelessInformationTest, TheRecordShowsAsTextsWithinItsRanges)
{
    struct Case {
        uint8_t State, Level, Mode;
        int32_t Rate;
        const char* Status;
        const char* Signal;
        const char* Speed;
        const char* ModeText;
    };
    // The halved rate drops its remainder: 11 gives 5. Level 7 reads the same as 4, and mode 99
    // reads "None". Unlike the menu's information page, this form still shows signal and speed
    // when the state is 0 or 0xFF.
    const Case cases[] = {
        {1, 7, 7, 108, "Connected", "STRONG", "54 Mbps", "11a/b/g"},
        {0, 1, 10, 11, "Disconnected", "WEAK", "5 Mbps", "Unsupported"},
        {0xFF, 2, 11, 0, "Disconnected", "MEDIUM", "0 Mbps", "Unsupported"},
        {1, 4, 99, 300, "Connected", "STRONG", "150 Mbps", "None"},
    };
    for (const Case& c : cases) {
        Kit::Pin<Network::WInfo_ApInfo> form = Kit::New<Network::WInfo_ApInfo>();
        auto* info = Kit::New<Structures::WLAN_Info>();
        info->State = c.State;
        info->SignalLevel = c.Level;
        info->Mode = c.Mode;
        // The link rate is carried in Signal, while the strength is in SignalLevel; swapping them
        // would mix up two rows.
        info->Signal = c.Rate;
        info->Channel = 11;
        info->SSID = "Net";
        KitTest::RunTurn([&] { form->LoadWlanInfo(info); });
        std::vector<std::string> values;
        for (int32_t i = 0; i < Network::WInfo_ApInfo::RowCount; ++i)
            values.push_back(form->Rows[i]->ValueString.ToUtf8());
        EXPECT_EQ(values, (std::vector<std::string> {c.Status, c.Signal, c.Speed, c.ModeText, "11", "Net"}));
        // Loading writes the limited values back into the record it was given: level 7 comes back
        // as at most 4 and mode 99 as at most 15.
        EXPECT_LE(info->SignalLevel, 4);
        EXPECT_LE(info->Mode, 15);
    }
}

TEST_F(WirelessInformationTest, BackFromTheDetailsShowsTheListWithoutScanning)
{
    auto list = OpenFromMenu<Network::WirelessInformation_ApList>();
    ASSERT_TRUE(list);
    FinishScan();
    // The list opens on its first row, so OK shows the details of HomeNetwork.
    Press(Core::KEY_OK);
    auto* details = Kit::Cast<Network::WirelessInformation_ApInfo>(Page());
    ASSERT_NE(details, nullptr) << PageClass();
    // The rows follow the order of the table test above: index 5 is the name and index 2 the
    // speed.
    EXPECT_EQ(details->Info->Rows[5]->ValueString.ToUtf8(), "HomeNetwork");
    EXPECT_EQ(details->Info->Rows[2]->ValueString.ToUtf8(), "150 Mbps");
    Forget();
    Press(Core::KEY_BACK);
    EXPECT_EQ(PageClass(), "Network::WirelessInformation_ApList");
    // The scan made for the list was forgotten before back, so a count of zero shows that the list
    // reused its results.
    EXPECT_EQ(Calls("VELK_WLAN_Scan"), 0u);
}

}  // namespace
