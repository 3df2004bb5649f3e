// The first-time setup pages before the channel scan: the keys every page
// takes, the language switching as the focus moves, what each page writes and
// where the next one leads, and the pages' sizes once framed.

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/StandbyTestSupport.h"

#include "channels/initialsetup/AutoTuningConfirmDialog.h"
#include "channels/initialsetup/BothMediumSelectDialog.h"
#include "channels/initialsetup/DaylightSavingDialog.h"
#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/LanguageDialog.h"
#include "channels/initialsetup/TimeZoneDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "channels/initialsetup/ZornAntennaCableDialog.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/widgets/Button.h"
#include "facade/widgets/CheckBoxButton.h"
#include "lists/listform/ListItem.h"
#include "resources/winids/WinIDs.h"

namespace {

using testing::ElementsAre;

// Counts the wizard's completion signals.
class Completion : public Kit::XObject {
    KIT_CLASS(Test, Completion, Kit::XObject)
public:
    void Count(Kit::XObject*) { ++Signals; }
    int Signals = 0;
};

class SetupPagesTest : public StandbyTest::Fixture {
protected:
    void SetUp() override
    {
        StandbyTest::Fixture::SetUp();
        Done = Kit::New<Completion>();
        // The settings object keeps the menu language in the store, as the
        // root wires it.
        MainApp::Settings().PersistentData = MainApp::PersistentData.Get();
    }
    void TearDown() override
    {
        Stop();
        Done = nullptr;
        RuziRiv::Wrapper* settings = &MainApp::Settings();
        settings->PersistentData = nullptr;
        // A source switch files the input in the viewing history a moment
        // later.
        settings->History->InsertTimer->OnSetEnabled(false);
        settings->History->PendingEntry = nullptr;
        Kit::SetLanguage(Kit::LanguageEnglish);
        StandbyTest::Fixture::TearDown();
    }

    // Opens the wizard on the root the way the power states do, on the page
    // of the stored step.
    void Start(std::optional<int32_t> storedStep = std::nullopt)
    {
        LoadSettings(storedStep);
        Turn([&] {
            Setup = Kit::New<MainApp::InitialSetup>();
            Setup->OnCompleteSetup = Kit::SlotOf(Done.Get(), &Completion::Count);
            Setup->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Root.Get()));
            Setup->Open();
            Root->OnSetFocus(Setup);
        });
        Turn();
    }
    void Stop()
    {
        if (!Setup)
            return;
        MainApp::WidgetManager.Get()->CloseLayers(-1);
        Setup->Close();
        Setup = nullptr;
        Turn();
    }

    InitialSetup::InitialSetupDialog* Page()
    {
        return Kit::Cast<InitialSetup::InitialSetupDialog>(Setup ? Setup->OnGetFocus() : nullptr);
    }
    const Kit::Class* PageClass() { return Page() ? &Page()->GetClass() : nullptr; }
    Core::View* Focused() { return Page() ? Page()->OnGetFocus() : nullptr; }
    std::string FocusedText()
    {
        auto* button = Kit::Cast<::Button::ButtonClass>(Focused());
        return button ? button->OnGetText().ToUtf8() : std::string();
    }
    std::string ControlText(int index)
    {
        auto* button = Kit::Cast<::Button::ButtonClass>(Page()->Controls.At(index));
        return button ? button->OnGetText().ToUtf8() : std::string();
    }
    // Goes from the language page to the tuner page with the first choices.
    void ToTunerPage()
    {
        Start();
        Press(Core::KEY_OK);  // English
        Press(Core::KEY_OK);  // the zone now set
        Press(Core::KEY_OK);  // "No"
        ASSERT_EQ(PageClass(), &InitialSetup::TunerSelectDialog::ClassOf());
    }

    Kit::Pin<MainApp::InitialSetup> Setup;
    Kit::Pin<Completion> Done;
};

struct KeyCase {
    const char* Name;
    int Code;
    int32_t SetupStep;
    const Kit::Class* After;  // the page in front afterwards; null: setup ended
    int Completions;
};

// Every key-down reaching a page is its own; EXIT and ESCAPE end the setup
// only from a page whose step is past the tuner choice.
TEST_F(SetupPagesTest, EveryKeyDownIsConsumedAndExitFinishesOnlyFromStepFive)
{
    const KeyCase cases[] = {
        {"OK", Core::KEY_OK, 1, &InitialSetup::TunerSelectDialog::ClassOf(), 0},
        {"BACK", Core::KEY_BACK, 1, &InitialSetup::TimeZoneDialog::ClassOf(), 0},
        {"EXIT at 1", Core::KEY_EXIT, 1, &InitialSetup::DaylightSavingDialog::ClassOf(), 0},
        {"ESCAPE at 1", Core::KEY_ESCAPE, 1, &InitialSetup::DaylightSavingDialog::ClassOf(), 0},
        {"EXIT at 4", Core::KEY_EXIT, 4, &InitialSetup::DaylightSavingDialog::ClassOf(), 0},
        {"EXIT at 5", Core::KEY_EXIT, 5, nullptr, 1},
        {"ESCAPE at 5", Core::KEY_ESCAPE, 5, nullptr, 1},
        {"UP", Core::KEY_UP, 1, &InitialSetup::DaylightSavingDialog::ClassOf(), 0},
        {"RIGHT", Core::KEY_RIGHT, 1, &InitialSetup::DaylightSavingDialog::ClassOf(), 0},
        {"VOLUME_UP", Core::KEY_VOLUME_UP, 1, &InitialSetup::DaylightSavingDialog::ClassOf(), 0},
        {"MENU", Core::KEY_MENU, 5, &InitialSetup::DaylightSavingDialog::ClassOf(), 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(3);
        Done->Signals = 0;
        InitialSetup::InitialSetupDialog* page = Page();
        ASSERT_NE(page, nullptr);
        page->OnSetSetupStep(c.SetupStep);
        EXPECT_NE(Press(c.Code), nullptr);
        EXPECT_EQ(Done->Signals, c.Completions);
        if (c.After) {
            EXPECT_EQ(PageClass(), c.After);
        }
        Stop();
    }
    // Key-ups go on to the owners.
    Start(3);
    EXPECT_EQ(Page()->HandleEvent(ScreenTest::Key(Core::KEY_VOLUME_UP, false)), nullptr);
}

TEST_F(SetupPagesTest, TheArrowsMoveToTheNearestButtonAndStopAtTheEnds)
{
    Start(3);
    EXPECT_EQ(FocusedText(), "No");
    Press(Core::KEY_DOWN);
    EXPECT_EQ(FocusedText(), "No");
    Press(Core::KEY_UP);
    EXPECT_EQ(FocusedText(), "Yes");
    Press(Core::KEY_UP);
    EXPECT_EQ(FocusedText(), "Yes");
}

// The focus on a language switches the whole page at once, and the menu
// language follows the button's place: top English, middle Spanish, bottom
// French.
TEST_F(SetupPagesTest, FocusingALanguageSwitchesThePageAtOnce)
{
    Start();
    ASSERT_EQ(PageClass(), &InitialSetup::LanguageDialog::ClassOf());
    EXPECT_EQ(FocusedText(), "English");
    EXPECT_EQ(Page()->OnGetTitle().ToUtf8(), "Quick Setup");

    Press(Core::KEY_DOWN);
    EXPECT_EQ(MainApp::Settings().OnGetMenuLanguage(), 1);
    EXPECT_EQ(MainApp::PersistentData.Get()->GetInteger("Language"), 1);
    EXPECT_EQ(Page()->OnGetTitle().ToUtf8(), "Configuración rápida");
    EXPECT_EQ(Page()->TitleText->OnGetString().ToUtf8(), "Configuración rápida");
    EXPECT_EQ(Page()->InfoText->OnGetString().ToUtf8().rfind("Con las flechas", 0), 0u);
    EXPECT_EQ(ControlText(0), "Inglés");
    EXPECT_EQ(ControlText(1), "Español");
    EXPECT_EQ(ControlText(2), "Francés");

    Press(Core::KEY_DOWN);
    EXPECT_EQ(MainApp::Settings().OnGetMenuLanguage(), 2);
    EXPECT_EQ(ControlText(0), "Anglais");
    EXPECT_EQ(ControlText(1), "Espagnol");
    EXPECT_EQ(ControlText(2), "Francais");

    // OK goes on in the language chosen.
    Press(Core::KEY_UP);
    Press(Core::KEY_OK);
    ASSERT_EQ(PageClass(), &InitialSetup::TimeZoneDialog::ClassOf());
    EXPECT_EQ(Page()->OnGetTitle().ToUtf8(), "Zona horaria");
    // BACK on the language page goes nowhere.
    Press(Core::KEY_BACK);
    ASSERT_EQ(PageClass(), &InitialSetup::LanguageDialog::ClassOf());
    Press(Core::KEY_BACK);
    EXPECT_EQ(PageClass(), &InitialSetup::LanguageDialog::ClassOf());
}

TEST_F(SetupPagesTest, TheTimeZoneListStopsAtBothEnds)
{
    Start(2);
    auto* page = Kit::Cast<InitialSetup::TimeZoneDialog>(Page());
    ASSERT_NE(page, nullptr);
    auto focusedZone = [&] {
        auto* item = Kit::Cast<ListForm::ListItem>(page->ZoneList->GetFocusedCtrl());
        return item ? item->OnGetText().ToUtf8() : std::string();
    };
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(Press(Core::KEY_UP), nullptr);
    EXPECT_EQ(focusedZone(), "Alaska (US)");
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(Press(Core::KEY_DOWN), nullptr);
    EXPECT_EQ(focusedZone(), "Samoa (US)");
    EXPECT_EQ(PageClass(), &InitialSetup::TimeZoneDialog::ClassOf());
}

TEST_F(SetupPagesTest, DaylightSavingStartsOnNoAndStoresTheChoice)
{
    struct Case {
        std::vector<int> Keys;
        int32_t Stored;
    };
    const Case cases[] = {{{Core::KEY_OK}, 0}, {{Core::KEY_UP, Core::KEY_OK}, 1}};
    for (const Case& c : cases) {
        Start(3);
        MainApp::Settings().OnSetDaylightSavingTime(c.Stored ? 0 : 1);
        for (int key : c.Keys)
            Press(key);
        EXPECT_EQ(MainApp::Settings().OnGetDaylightSavingTime(), c.Stored);
        EXPECT_EQ(PageClass(), &InitialSetup::TunerSelectDialog::ClassOf());
        Stop();
    }
}

TEST_F(SetupPagesTest, BothTunersLeadToBothMediaAndBackThenTunerOneClearsTheChoice)
{
    ToTunerPage();
    EXPECT_EQ(ControlText(0), "Tuner1");
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    EXPECT_EQ(FocusedText(), "Both");
    Press(Core::KEY_OK);
    ASSERT_EQ(PageClass(), &InitialSetup::BothMediumSelectDialog::ClassOf());
    EXPECT_TRUE(Setup->ScanBothTuners);
    EXPECT_EQ(FocusedText(), "Next");
    Press(Core::KEY_BACK);
    ASSERT_EQ(PageClass(), &InitialSetup::TunerSelectDialog::ClassOf());
    // A fresh tuner page: the focus on tuner 1 and its next page the
    // antenna/cable choice again.
    EXPECT_EQ(FocusedText(), "Tuner1");
    Press(Core::KEY_OK);
    EXPECT_FALSE(Setup->ScanBothTuners);
    EXPECT_EQ(PageClass(), &InitialSetup::ZornAntennaCableDialog::ClassOf());
}

// Tuner 2 is the second source of the middleware's list (29 on the simulated
// set); the main window is switched only when it shows another source.
TEST_F(SetupPagesTest, ATunerIsShownInTheMainWindowWhenItIsNotAlready)
{
    ToTunerPage();
    const int32_t tuner1 = MainApp::Settings().GetSourceId(0);
    const int32_t tuner2 = MainApp::Settings().GetSourceId(1);
    EXPECT_EQ(tuner2, 29);
    ASSERT_EQ(MainApp::Settings().GetCurrentSource(0), tuner1);
    Forget();
    Press(Core::KEY_OK);
    EXPECT_TRUE(Calls("VELK_SetSource").empty());
    Press(Core::KEY_BACK);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    EXPECT_EQ(MainApp::Settings().GetCurrentSource(0), 29);
    EXPECT_EQ(PageClass(), &InitialSetup::ZornAntennaCableDialog::ClassOf());
}

TEST_F(SetupPagesTest, TheMediumPageStartsOnAntennaAndSetsOnlyAChange)
{
    struct Case {
        int32_t Before;
        bool Cable;
        int32_t After;
        size_t Writes;
    };
    const Case cases[] = {{0, false, 0, 0}, {0, true, 1, 1}, {1, false, 0, 1}, {1, true, 1, 0}};
    for (const Case& c : cases) {
        ToTunerPage();
        MainApp::Settings().OnSetAntCableIn(c.Before);
        Press(Core::KEY_OK);
        ASSERT_EQ(PageClass(), &InitialSetup::ZornAntennaCableDialog::ClassOf());
        EXPECT_EQ(FocusedText(), "Antenna");
        Forget();
        if (c.Cable)
            Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
        EXPECT_EQ(MainApp::Settings().OnGetAntCableIn(), c.After);
        EXPECT_EQ(Calls("VELK_SetMedium").size(), c.Writes);
        // On to the scan question, which counts the setup as done.
        EXPECT_EQ(PageClass(), &InitialSetup::AutoTuningConfirmDialog::ClassOf());
        EXPECT_EQ(StoredStep(), 9);
        EXPECT_EQ(Done->Signals, 0);
        Stop();
    }
}

// Each tuner's pair of check boxes acts as two radio buttons over the
// wizard's medium of that tuner.
TEST_F(SetupPagesTest, BothMediaPairsAreExclusiveAndOkOnACheckedBoxKeepsIt)
{
    ToTunerPage();
    Setup->Tuner2Medium = 1;
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    auto* page = Kit::Cast<InitialSetup::BothMediumSelectDialog>(Page());
    ASSERT_NE(page, nullptr);
    auto checked = [&](int index) {
        return Kit::Cast<RuziRiv::CheckBoxWithCaption>(page->Controls.At(index))->OnGetIsChecked();
    };
    using namespace InitialSetup::PageLayouts;
    EXPECT_TRUE(checked(BothMediumTuner1Antenna));
    EXPECT_FALSE(checked(BothMediumTuner1Cable));
    EXPECT_FALSE(checked(BothMediumTuner2Antenna));
    EXPECT_TRUE(checked(BothMediumTuner2Cable));

    // From "Next" up to tuner 2's boxes, then OK on its checked "Cable".
    Press(Core::KEY_UP);
    Press(Core::KEY_RIGHT);
    ASSERT_EQ(Focused(), page->Controls.At(BothMediumTuner2Cable));
    Press(Core::KEY_OK);
    EXPECT_TRUE(checked(BothMediumTuner2Cable));
    EXPECT_FALSE(checked(BothMediumTuner2Antenna));
    EXPECT_EQ(Setup->Tuner2Medium, 1);
    EXPECT_EQ(PageClass(), &InitialSetup::BothMediumSelectDialog::ClassOf());

    // Tuner 1's "Cable" takes over from its "Antenna"; tuner 2 stays.
    Press(Core::KEY_UP);
    ASSERT_EQ(Focused(), page->Controls.At(BothMediumTuner1Cable));
    Press(Core::KEY_OK);
    EXPECT_TRUE(checked(BothMediumTuner1Cable));
    EXPECT_FALSE(checked(BothMediumTuner1Antenna));
    EXPECT_EQ(Setup->Tuner1Medium, 1);
    Press(Core::KEY_LEFT);
    Press(Core::KEY_OK);
    EXPECT_TRUE(checked(BothMediumTuner1Antenna));
    EXPECT_FALSE(checked(BothMediumTuner1Cable));
    EXPECT_EQ(Setup->Tuner1Medium, 0);
    EXPECT_EQ(Setup->Tuner2Medium, 1);
    EXPECT_EQ(Done->Signals, 0);
}

struct SizeCase {
    std::optional<int32_t> Step;
    std::vector<int> Keys;  // from that step's page
    const Kit::Class* Page;
    Kit::Point Size;
};

// The frame takes 68 pixels off each way of a page's own bounds; every page
// has the wizard's window id and its layer, centred on the screen.
TEST_F(SetupPagesTest, FramedPagesTakeTheirSizesCentred)
{
    const SizeCase cases[] = {
        {std::nullopt, {}, &InitialSetup::LanguageDialog::ClassOf(), {472, 202}},
        {2, {}, &InitialSetup::TimeZoneDialog::ClassOf(), {462, 252}},
        {3, {}, &InitialSetup::DaylightSavingDialog::ClassOf(), {432, 162}},
        {4, {}, &InitialSetup::TunerSelectDialog::ClassOf(), {432, 182}},
        {4, {Core::KEY_OK}, &InitialSetup::ZornAntennaCableDialog::ClassOf(), {432, 162}},
        {4,
         {Core::KEY_DOWN, Core::KEY_DOWN, Core::KEY_OK},
         &InitialSetup::BothMediumSelectDialog::ClassOf(),
         {432, 222}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.Page->Name);
        Start(c.Step);
        for (int key : c.Keys)
            Press(key);
        ASSERT_EQ(PageClass(), c.Page);
        InitialSetup::InitialSetupDialog* page = Page();
        EXPECT_EQ(page->OnGetSize(), c.Size);
        EXPECT_EQ(page->OnGetBounds().Left, (960 - c.Size.X) / 2);
        EXPECT_EQ(page->OnGetBounds().Top, (540 - c.Size.Y) / 2);
        EXPECT_EQ(page->OnGetFrameWidth(), 0);
        EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_OutOfBox);
        EXPECT_EQ(page->OnGetLayer(), 2);
        EXPECT_EQ(page->OnGetSetupStep(), 1);
        // The title and the info lie inside the page.
        const Kit::Rect inside {0, 0, c.Size.X, c.Size.Y};
        EXPECT_TRUE(inside.Contains(page->TitleText->OnGetBounds()));
        EXPECT_TRUE(inside.Contains(page->InfoText->OnGetBounds()));
        Stop();
    }
}

// Each setting changes the present size by twice the width less 68, so a
// page framed once more by 34 keeps its size.
TEST_F(SetupPagesTest, FrameWidthChangesEachAxisByTwiceItLessSixtyEight)
{
    Kit::Pin<InitialSetup::DaylightSavingDialog> page = Kit::New<InitialSetup::DaylightSavingDialog>();
    const struct {
        int32_t Width;
        Kit::Point Size;
    } steps[] = {{34, {432, 162}}, {10, {384, 114}}, {44, {404, 134}}, {0, {336, 66}}};
    for (const auto& step : steps) {
        page->OnSetFrameWidth(step.Width);
        EXPECT_EQ(page->OnGetSize(), step.Size) << step.Width;
    }
    Turn();
    EXPECT_EQ(page->TitleText->OnGetBounds().Left, 11);
}

}  // namespace
