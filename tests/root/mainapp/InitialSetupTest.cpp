// First-time setup: the page the wizard starts on, stepping through its
// pages with the remote, and what completing or aborting setup stores.

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/StandbyTestSupport.h"

#include "channels/initialsetup/AutoTuningConfirmDialog.h"
#include "channels/initialsetup/DaylightSavingDialog.h"
#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/InitialSetupHelpBar.h"
#include "channels/initialsetup/LanguageDialog.h"
#include "channels/initialsetup/TimeZoneDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "channels/initialsetup/ZornAntennaCableDialog.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "resources/winids/WinIDs.h"

namespace {

using testing::ElementsAre;

// Counts the completion signals of the wizard.
class Completion : public Kit::XObject {
    KIT_CLASS(Test, Completion, Kit::XObject)
public:
    void Count(Kit::XObject* sender)
    {
        ++Signals;
        Sender = sender;
    }
    int Signals = 0;
    Kit::XObject* Sender = nullptr;
};

class InitialSetupTest : public StandbyTest::Fixture {
protected:
    void SetUp() override
    {
        StandbyTest::Fixture::SetUp();
        Done = Kit::New<Completion>();
    }
    void TearDown() override
    {
        if (Setup) {
            MainApp::WidgetManager.Get()->CloseLayers(-1);
            Setup->Close();
        }
        Setup = nullptr;
        Done = nullptr;
        StandbyTest::Fixture::TearDown();
    }

    // Opens the wizard on the root the way the power states do.
    void Start(std::optional<int32_t> storedStep)
    {
        LoadSettings(storedStep);
        Turn([&] {
            Setup = Kit::New<MainApp::InitialSetup>();
            Setup->OnCompleteSetup = Kit::SlotOf(Done.Get(), &Completion::Count);
            Setup->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Root.Get()));
            Setup->Open();
            Root->OnSetFocus(Setup);
        });
    }

    // The class of the page in front (the wizard's focus).
    const Kit::Class* Page() { return Setup->OnGetFocus() ? &Setup->OnGetFocus()->GetClass() : nullptr; }

    // How many wizard pages are open (every page has the same window id).
    int OpenPages()
    {
        int count = 0;
        for (int32_t index = 0; index < Setup->ChildCount(); ++index)
            if (Kit::Cast<InitialSetup::InitialSetupDialog>(Setup->ChildAt(index)))
                ++count;
        return count;
    }

    Kit::Pin<MainApp::InitialSetup> Setup;
    Kit::Pin<Completion> Done;
};

struct StartCase {
    std::optional<int32_t> Stored;
    const Kit::Class* Page;
    int32_t Step;
};

TEST_F(InitialSetupTest, TheStoredStepChoosesTheFirstPage)
{
    const StartCase cases[] = {
        {std::nullopt, &InitialSetup::LanguageDialog::ClassOf(), 1},
        {0, &InitialSetup::LanguageDialog::ClassOf(), 1},
        {2, &InitialSetup::TimeZoneDialog::ClassOf(), 1},
        {3, &InitialSetup::DaylightSavingDialog::ClassOf(), 1},
        {4, &InitialSetup::TunerSelectDialog::ClassOf(), 1},
        {6, &InitialSetup::LanguageDialog::ClassOf(), 1},  // a step without a page of its own
        {10, &InitialSetup::LanguageDialog::ClassOf(), 1},
        {-7, &InitialSetup::LanguageDialog::ClassOf(), 1},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.Stored ? std::to_string(*c.Stored) : std::string("missing"));
        Start(c.Stored);
        EXPECT_EQ(Page(), c.Page);
        EXPECT_NE(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_OutOfBox), nullptr);
        EXPECT_EQ(Setup->OnGetSetupStep(), c.Step);
        EXPECT_EQ(OpenPages(), 1);
        // Opening a page stores nothing.
        EXPECT_EQ(FileWrites, 0);
        MainApp::WidgetManager.Get()->CloseLayers(-1);
        Setup->Close();
        Setup = nullptr;
        Turn();
    }
}

TEST_F(InitialSetupTest, TheRemoteStepsThroughThePagesAndExitOnTheScanQuestionCompletesSetup)
{
    Start(std::nullopt);
    // BACK on the first page goes nowhere.
    Press(Core::KEY_BACK);
    EXPECT_EQ(Page(), &InitialSetup::LanguageDialog::ClassOf());

    Press(Core::KEY_OK);
    Press(Core::KEY_OK);
    EXPECT_EQ(Page(), &InitialSetup::DaylightSavingDialog::ClassOf());
    Press(Core::KEY_BACK);
    EXPECT_EQ(Page(), &InitialSetup::TimeZoneDialog::ClassOf());
    EXPECT_EQ(Setup->OnGetSetupStep(), 1);
    EXPECT_EQ(OpenPages(), 1);
    Press(Core::KEY_OK);
    Press(Core::KEY_OK);
    EXPECT_EQ(Page(), &InitialSetup::TunerSelectDialog::ClassOf());
    Press(Core::KEY_OK);
    EXPECT_EQ(Page(), &InitialSetup::ZornAntennaCableDialog::ClassOf());
    EXPECT_EQ(OpenPages(), 1);
    // The steps on the way are not stored.
    EXPECT_EQ(FileWrites, 0);
    EXPECT_EQ(Done->Signals, 0);

    // The scan question stores the setup as done already; EXIT there ends
    // the wizard without a scan.
    Press(Core::KEY_OK);
    EXPECT_EQ(Page(), &InitialSetup::AutoTuningConfirmDialog::ClassOf());
    EXPECT_EQ(StoredStep(), 9);
    EXPECT_EQ(Done->Signals, 0);
    Sim::TestMode::ClearCallLog();
    Press(Core::KEY_EXIT);
    EXPECT_EQ(Done->Signals, 1);
    EXPECT_EQ(Done->Sender, Setup.Get());
    EXPECT_EQ(Setup->OnGetSetupStep(), 9);
    EXPECT_EQ(StoredStep(), 9);
    EXPECT_EQ(StepInFile(StandbyTest::SettingsFile), 9);
    EXPECT_EQ(StepInFile(StandbyTest::BackupFile), 9);
    EXPECT_THAT(Calls("VELK_SetMuteExtOutput"), ElementsAre("VELK_SetMuteExtOutput(0)"));
}

// The time-zone page shows the zone list on the zone set now; OK on a zone
// writes it and steps forward.
TEST_F(InitialSetupTest, TheTimeZonePagePicksAZoneFromItsList)
{
    Start(std::nullopt);
    Press(Core::KEY_OK);
    auto* page = Kit::Cast<InitialSetup::TimeZoneDialog>(Setup->OnGetFocus());
    ASSERT_NE(page, nullptr);
    Turn();
    auto* focused = Kit::Cast<ListForm::ListItem>(page->ZoneList->GetFocusedCtrl());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->OnGetText().ToUtf8(), "Pacific (US, CAN)");
    EXPECT_EQ(page->ZoneList->GetWindow().size(), 6u);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    EXPECT_EQ(MainApp::Settings().OnGetTimeZone(), 4);
    EXPECT_EQ(Page(), &InitialSetup::DaylightSavingDialog::ClassOf());
}

TEST_F(InitialSetupTest, CompletionIsStoredWithItsBackupOnce)
{
    Start(3);
    Setup->SetupDone();
    EXPECT_EQ(FileWrites, 1);
    EXPECT_EQ(BackupWrites, 1);
    Setup->OnSetSetupStep(9);
    Setup->SetupDone();
    EXPECT_EQ(FileWrites, 1);
    EXPECT_EQ(BackupWrites, 1);
    EXPECT_EQ(Done->Signals, 2);
}

TEST_F(InitialSetupTest, AbortEndsSetupWithoutStoringIt)
{
    Start(3);
    Setup->AbortSetup();
    EXPECT_EQ(Done->Signals, 1);
    EXPECT_EQ(Setup->OnGetSetupStep(), 1);
    EXPECT_EQ(StoredStep(), 3);
    EXPECT_EQ(FileWrites, 0);
    EXPECT_EQ(BackupWrites, 0);
}

TEST_F(InitialSetupTest, TheHelpBarOpensOnceBelowThePageAndCloses)
{
    Start(std::nullopt);
    Turn([&] { Setup->UpdateHelp(0x200, "Next"); });
    auto* bar = Kit::Cast<InitialSetup::HelpBar>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar));
    ASSERT_NE(bar, nullptr);
    Turn([&] { Setup->UpdateHelp(0x240, "Up,Next"); });
    EXPECT_EQ(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar), bar);
    EXPECT_EQ(bar->OnGetOwner(), Setup.Get());
    EXPECT_EQ(bar->HelpButtonMask, 0x240u);
    EXPECT_EQ(bar->HelpStringList, Kit::String("Up,Next"));
    // The bar is the strip at the bottom of the screen; the page keeps the focus.
    EXPECT_EQ(bar->OnGetBounds(), (Kit::Rect {0, 503, 960, 540}));
    EXPECT_EQ(Page(), &InitialSetup::LanguageDialog::ClassOf());

    Turn([&] { Setup->ClearHelpBar(); });
    EXPECT_EQ(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar), nullptr);
}

}  // namespace
