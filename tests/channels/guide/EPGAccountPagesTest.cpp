// The guide-data service's account pages: the stored account shown with its
// password masked, the keyboard's lengths and starting texts, the service's
// answer (refused: the page stays; accepted: the line-up page), an entry too
// long for the service refused before it is asked, the country boxes acting
// as radio buttons, and Done storing the line-up.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include <gmock/gmock.h>

#include <string>

#include "channels/guide/EPGCountrySelectDialog.h"
#include "channels/guide/EPGLoginAccountDialog.h"
#include "channels/guide/EPGSetupResultDialog.h"
#include "core/structures/RefInt.h"
#include "nonmenu/keypad/KeyPad.h"
#include "resources/bitmaps/RecordBitmaps.h"

namespace {

using namespace NonMenuTest;
using testing::ElementsAre;

constexpr const char* Refused = "Invalid account or password. Please check your account info and network connection.";

class EPGAccountPages : public NonMenuFixture {
protected:
    void TearDown() override
    {
        CloseAll();
        RuziRiv::Wrapper& settings = MainApp::Settings();
        settings.EPGLineupCode = Kit::String();
        NonMenuFixture::TearDown();
    }
    static std::vector<std::string> Calls(std::string_view prefix)
    {
        std::vector<std::string> calls = Sim::TestMode::CallLog(prefix);
        Sim::TestMode::ClearCallLog();
        return calls;
    }
    // The keyboard's answer, as it sends it to every receiver.
    static void Answer(const std::string& text)
    {
        KitTest::RunTurn([&] {
            MainApp::MessageAgent.Get()->Dispatch(
                Kit::New<Structures::Message>(Constants::MSG_LABEL_CHANGE,
                                              Kit::New<Structures::RefString>(Kit::String(text.c_str()))),
                nullptr);
        });
    }
    NonMenuSystem::KeyPad* KeyPadShown()
    {
        auto* keypad = Kit::Cast<NonMenuSystem::KeyPad>(Find(WinIDs::WIN_ID_KeyPad));
        return keypad && keypad->IsOpen() ? keypad : nullptr;
    }
    // The keyboard opened for the focused button, closed again by its BACK.
    void TypeOnFocused(const std::string& text)
    {
        Press(Core::KEY_OK);
        ASSERT_NE(KeyPadShown(), nullptr);
        KitTest::RunTurn([&] { KeyPadShown()->Close(); });
        Answer(text);
    }
    // The service's answer to the account check.
    void Check(int32_t status)
    {
        Kit::Pin<Events::GILDOCheckEvent> event = Kit::New<Events::GILDOCheckEvent>();
        event->Status = status;
        Dispatch(event);
    }
    // How often the service was asked to set up and check an account since
    // the last look.
    static size_t AccountChecks()
    {
        const size_t setups = Sim::TestMode::CallLog("VELK_Setup_GILDO_Account").size();
        const size_t checks = Sim::TestMode::CallLog("VELK_Check_GILDO_Account").size();
        Sim::TestMode::ClearCallLog();
        EXPECT_EQ(setups, checks);
        return checks;
    }
};

TEST_F(EPGAccountPages, AStoredAccountShowsItsLoginAndTheMaskedPassword)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    KitTest::RunTurn([&] { settings.SetUsernamePassword("viewer", "secret"); });
    settings.OnSetIsEPGAccountSetup(1);
    Kit::Pin<Channels::EPGLoginAccountDialog> page = OpenFromMenu<Channels::EPGLoginAccountDialog>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->LoginButton->OnGetText().ToUtf8(), "viewer");
    EXPECT_EQ(page->PasswordButton->OnGetText().ToUtf8(), "******");
    EXPECT_EQ(page->OnGetPassword().ToUtf8(), "secret");

    // Without an accepted account both start empty.
    CloseAll();
    settings.OnSetIsEPGAccountSetup(0);
    page = OpenFromMenu<Channels::EPGLoginAccountDialog>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->LoginButton->OnGetText().ToUtf8(), "");
    EXPECT_EQ(page->PasswordButton->OnGetText().ToUtf8(), "");
}

// The login keyboard starts with the login and takes 128 characters, the
// password keyboard starts empty and takes 64; the code keyboard takes 8.
TEST_F(EPGAccountPages, TheKeyboardsOpenWithTheirLengthsAndTexts)
{
    Kit::Pin<Channels::EPGLoginAccountDialog> page = OpenFromMenu<Channels::EPGLoginAccountDialog>();
    ASSERT_NE(page.Get(), nullptr);
    TypeOnFocused("viewer");
    EXPECT_EQ(page->LoginButton->OnGetText().ToUtf8(), "viewer");
    EXPECT_EQ(NonMenu()->OnGetFocus(), page.Get());
    const struct {
        int Move;
        int32_t Length;
        const char* Text;
    } cases[] = {{0, 128, "viewer"}, {Core::KEY_DOWN, 64, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Length);
        if (c.Move)
            Press(c.Move);
        Press(Core::KEY_OK);
        NonMenuSystem::KeyPad* keypad = KeyPadShown();
        ASSERT_NE(keypad, nullptr);
        EXPECT_EQ(keypad->OnGetMaxLabelLength(), c.Length);
        EXPECT_EQ(keypad->OnGetLabelString().ToUtf8(), c.Text);
        KitTest::RunTurn([&] { keypad->Close(); });
        Answer("hidden1");
    }
    EXPECT_EQ(page->PasswordButton->OnGetText().ToUtf8(), "*******");
    EXPECT_EQ(page->OnGetPassword().ToUtf8(), "hidden1");

    CloseAll();
    MainApp::Settings().EPGLineupCode = "90210";
    Kit::Pin<Channels::EPGCountrySelectDialog> country = OpenFromMenu<Channels::EPGCountrySelectDialog>();
    ASSERT_NE(country.Get(), nullptr);
    TypeOnFocused("H3Z2Y7");
    Press(Core::KEY_OK);
    ASSERT_NE(KeyPadShown(), nullptr);
    EXPECT_EQ(KeyPadShown()->OnGetMaxLabelLength(), 8);
    EXPECT_EQ(KeyPadShown()->OnGetLabelString().ToUtf8(), "H3Z2Y7");
}

// A refused account keeps the page, says so with the alert icon and puts
// the focus on the login; the keys are swallowed until the answer comes.
TEST_F(EPGAccountPages, ARefusedCheckKeepsThePageAndAnAcceptedOneMovesOn)
{
    Kit::Pin<Channels::EPGLoginAccountDialog> page = OpenFromMenu<Channels::EPGLoginAccountDialog>();
    ASSERT_NE(page.Get(), nullptr);
    TypeOnFocused("viewer");
    Press(Core::KEY_DOWN);
    TypeOnFocused("pw");
    Press(Core::KEY_DOWN);
    ASSERT_EQ(page->GetFocusedCtrl(), page->NextButton.Get());
    AccountChecks();
    Press(Core::KEY_OK);
    EXPECT_TRUE(page->Checking);
    EXPECT_EQ(AccountChecks(), 1u);
    Press(Core::KEY_UP);
    EXPECT_EQ(page->GetFocusedCtrl(), page->NextButton.Get());

    Check(-1);
    EXPECT_FALSE(page->Checking);
    EXPECT_TRUE(page->IsOpen());
    EXPECT_EQ(page->InfoText->OnGetString().ToUtf8(), Refused);
    EXPECT_EQ(page->InfoIcon->OnGetBitmap(), &Bitmaps::RecordTimerAlert);
    EXPECT_EQ(page->GetFocusedCtrl(), page->LoginButton.Get());
    EXPECT_EQ(MainApp::Settings().OnGetIsEPGAccountSetup(), 0);

    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    Check(0);
    KitTest::RunTurn();
    EXPECT_FALSE(page->IsOpen());
    EXPECT_NE(Kit::Cast<Channels::EPGCountrySelectDialog>(NonMenu()->OnGetFocus()), nullptr);
    EXPECT_EQ(MainApp::Settings().OnGetIsEPGAccountSetup(), 1);
}

// The service keeps 63 characters: a longer password is refused at Next
// without asking it, and never cut.
TEST_F(EPGAccountPages, APasswordTooLongForTheServiceIsRefusedBeforeItIsAsked)
{
    Kit::Pin<Channels::EPGLoginAccountDialog> page = OpenFromMenu<Channels::EPGLoginAccountDialog>();
    ASSERT_NE(page.Get(), nullptr);
    TypeOnFocused("viewer");
    Press(Core::KEY_DOWN);
    TypeOnFocused(std::string(64, 'p'));
    Press(Core::KEY_DOWN);
    AccountChecks();
    Press(Core::KEY_OK);
    EXPECT_EQ(AccountChecks(), 0u);
    EXPECT_FALSE(page->Checking);
    EXPECT_EQ(page->InfoText->OnGetString().ToUtf8(), Refused);
    EXPECT_EQ(page->OnGetPassword().Length(), 64);
    EXPECT_EQ(page->GetFocusedCtrl(), page->LoginButton.Get());
}

// The boxes act as radio buttons; Done stores the line-up with the country's
// name and the code, and the country page shows them the next time.
TEST_F(EPGAccountPages, CanadaAndDoneStoreTheLineupAndTheFlag)
{
    Kit::Pin<Channels::EPGCountrySelectDialog> country = OpenFromMenu<Channels::EPGCountrySelectDialog>();
    ASSERT_NE(country.Get(), nullptr);
    EXPECT_TRUE(country->UsaBox->OnGetIsChecked());
    TypeOnFocused("H3Z2Y7");
    EXPECT_EQ(MainApp::Settings().EPGLineupCode.ToUtf8(), "H3Z2Y7");
    // Up to the boxes; OK on the checked USA box leaves it checked.
    Press(Core::KEY_UP);
    Press(Core::KEY_LEFT);
    ASSERT_EQ(country->GetFocusedCtrl(), country->UsaBox.Get());
    Press(Core::KEY_OK);
    EXPECT_TRUE(country->UsaBox->OnGetIsChecked());
    EXPECT_FALSE(country->CanadaBox->OnGetIsChecked());
    Press(Core::KEY_RIGHT);
    ASSERT_EQ(country->GetFocusedCtrl(), country->CanadaBox.Get());
    Press(Core::KEY_OK);
    EXPECT_FALSE(country->UsaBox->OnGetIsChecked());
    EXPECT_TRUE(country->CanadaBox->OnGetIsChecked());
    EXPECT_EQ(MainApp::Settings().OnGetEPGCountry(), 1);

    // From Canada DOWN goes to the code, then to Next.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    ASSERT_EQ(country->GetFocusedCtrl(), country->NextButton.Get());
    Press(Core::KEY_OK);
    KitTest::RunTurn();
    Kit::Pin<Channels::EPGSetupResultDialog> result =
        Kit::Cast<Channels::EPGSetupResultDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(result.Get(), nullptr);
    EXPECT_EQ(result->Warning->OnGetString().ToUtf8(), "Your location is Canada");
    EXPECT_EQ(result->CodeText->OnGetString().ToUtf8(), "Your ZIP or Postal code is H3Z2Y7");
    Calls("VELK_");
    Press(Core::KEY_OK);
    EXPECT_THAT(Calls("VELK_Set_GILDO"),
                ElementsAre("VELK_Set_GILDO_Country_SysType_Lineup(\"Canada\", \"LocalBroadcast\", \"H3Z2Y7\")"));
    EXPECT_EQ(MainApp::Settings().OnGetIsEPGZIPCodeSetup(), 1);
    EXPECT_FALSE(result->IsOpen());

    country = OpenFromMenu<Channels::EPGCountrySelectDialog>();
    ASSERT_NE(country.Get(), nullptr);
    EXPECT_TRUE(country->CanadaBox->OnGetIsChecked());
    EXPECT_FALSE(country->UsaBox->OnGetIsChecked());
    EXPECT_EQ(country->CodeButton->OnGetText().ToUtf8(), "H3Z2Y7");
}

}  // namespace
