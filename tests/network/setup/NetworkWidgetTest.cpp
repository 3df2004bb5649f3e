// The network pages' common rules, seen on the pages that use them: the busy
// state against OK and back, the cancel question, standby on a modal page,
// and the caption handed from page to page.

#include "tests/network/setup/NetworkPagesSupport.h"

#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "network/setup/CancelDialog.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/SetupErrorPages.h"

#include <gtest/gtest.h>

namespace {

using NetworkTest::PagesFixture;

// Checks the behaviour that the setup pages share, using whichever page shows it best. A page is
// opened as from a menu, middleware results are dispatched as events, and the clock is moved by
// hand to pass the timeouts. Each test then looks at which page is on top and at the stop or quit
// calls in the log. Forget() goes before the step under test so that earlier calls do not count.
class NetworkWidgetTest : public PagesFixture {};

TEST_F(NetworkWidgetTest, OKOnABusyPageDoesNothingUntilTheResultArrives)
{
    auto page = OpenFromMenu<Network::EasySetupPBC>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ShowWaiting, Network::NetworkWidgetClass::WaitingBusy);
    Press(Core::KEY_OK);
    EXPECT_TRUE(page->IsOpen());

    ConnectComplete(Events::WlanConnectCompleteEvent::Complete);
    Press(Core::KEY_OK);
    EXPECT_TRUE(page->IsOpen()) << "the page stays busy for the two seconds of \"AP found.\"";
    // The result only starts the two-second message; the next page opens when that time has run
    // out.
    Advance(2000);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(PageClass(), "Network::EasySetup_ApInfo");
}

TEST_F(NetworkWidgetTest, BackOnABusyPageWithoutTheQuestionStopsTheScanFirst)
{
    auto page = OpenFromMenu<Network::AssistedSetup_ApList>();
    ASSERT_TRUE(page);
    Forget();
    // This page closes at once without asking, so the one logged stop is what ends the scan it had
    // started.
    Press(Core::KEY_BACK);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(Calls("VELK_WLAN_StopScan"), 1u);
    EXPECT_EQ(PageClass(), "none");
}

TEST_F(NetworkWidgetTest, TheCancelQuestionSaysNoAfterAMinuteAndReplaysAResult)
{
    auto page = OpenFromMenu<Network::EasySetupPBC>();
    ASSERT_TRUE(page);
    Press(Core::KEY_BACK);
    Kit::Pin<Network::CancelDialog> question = Kit::Cast<Network::CancelDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(question, nullptr);
    // The asking page is hidden, not closed, so it can come back and still receive results.
    EXPECT_FALSE(page->OnGetVisible());
    EXPECT_EQ(question->Caption, page->Caption);

    ConnectComplete(Events::WlanConnectCompleteEvent::Complete);
    EXPECT_EQ(page->AP_Num, Network::EasySetupPBC::Searching) << "the result waits for the answer";
    // Silence counts as no: the question closes, the page returns, and the result held back
    // meanwhile is applied, moving AP_Num from Searching to Joined.
    Advance(Network::CancelDialog::AnswerTimeOut);
    EXPECT_FALSE(question->IsOpen());
    EXPECT_TRUE(page->OnGetVisible());
    EXPECT_EQ(page->AP_Num, Network::EasySetupPBC::Joined);
}

TEST_F(NetworkWidgetTest, YesToTheCancelQuestionLeavesTheNetwork)
{
    auto page = OpenFromMenu<Network::EasySetupPBC>();
    ASSERT_TRUE(page);
    // Exit raises the same question as back.
    Press(Core::KEY_EXIT);
    ASSERT_TRUE(Kit::IsA(NonMenu()->OnGetFocus(), &Network::CancelDialog::ClassOf()));
    Forget();
    // The question starts on "No"; one left moves to "Yes".
    Press(Core::KEY_LEFT);
    Press(Core::KEY_OK);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(Calls("VELK_WLAN_QuitNetwork"), 1u);
    EXPECT_EQ(PageClass(), "none");
}

TEST_F(NetworkWidgetTest, AStandbyOnAModalPageStopsItsOperationFirst)
{
    auto page = OpenFromMenu<Network::EasySetupPBC>();
    ASSERT_TRUE(page);
    Forget();
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = 1;
    Dispatch(standby);
    EXPECT_FALSE(page->IsOpen());
    // The page has to quit the join before it goes, or the join would run on without a page to
    // receive its result.
    EXPECT_EQ(Calls("VELK_WLAN_QuitNetwork"), 1u);
    EXPECT_EQ(App(), nullptr) << "the power state machine carried the standby out";
}

TEST_F(NetworkWidgetTest, AnErrorPageTakesTheFailingPagesCaptionAndReturnsThere)
{
    auto page = OpenFromMenu<Network::ManualSetup_ApInfo>();
    ASSERT_TRUE(page);
    // From WPA2-PSK to WPA-PSK (which brings AES), then TKIP and WEP: no
    // method has that pair.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_LEFT);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_LEFT);
    Press(Core::KEY_LEFT);
    EXPECT_EQ(page->Info->OnGetSecurityMethod(), 6);
    // From the encryption row, the first down reaches the key row and the second reaches Done.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Forget();
    Press(Core::KEY_OK);
    auto* error = Kit::Cast<Network::AssistedSetupSecureError>(Page());
    ASSERT_NE(error, nullptr) << PageClass();
    // The cast would also accept a derived error page; this check demands the class itself.
    EXPECT_TRUE(Kit::IsExactly(error, &Network::AssistedSetupSecureError::ClassOf()));
    EXPECT_EQ(error->Caption.ToUtf8(), "Manual Setup");
    // The unmatched pair is stopped on the page, so the middleware is never asked to join.
    EXPECT_EQ(Calls("VELK_WLAN_JoinNetwork"), 0u);
    Press(Core::KEY_OK);
    EXPECT_EQ(PageClass(), "Network::ManualSetup_ApInfo");
}

}  // namespace
