// The power states: what a wake-up enters, standby requests with and without
// a recording, the factory reset behind its "please wait" bar, the restart and
// the completion of first-time setup.

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/StandbyTestSupport.h"

#include "channels/initialsetup/AutoTuningConfirmDialog.h"
#include "channels/initialsetup/DaylightSavingDialog.h"
#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/LanguageDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "channels/initialsetup/ZornAntennaCableDialog.h"
#include "core/events/MiddlewareEvents.h"
#include "core/events/UserEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/EventAgent.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "resources/winids/WinIDs.h"
#include "root/mainapp/ActiveApp.h"
#include "root/mainapp/Standby.h"

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the power states with wake-up, standby, reset and key events, and checks which child then
// runs: the normal-TV app, the setup wizard or neither. The fixture opens a Standby under the root
// and gives it the focus, and its events enter through the root's dispatch. Outcomes are read from
// that object, the captured traces, the simulated set's call log and the stored "SetupStep". The
// step must be loaded before the wake-up that reads it. Traces and calls pile up until Forget, so
// it is called before the action whose effects are counted.
constexpr const char* SleepWarningTrace = "NonMenuSystem message 0x1F001D";

class PowerStatesTest : public StandbyTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The base TearDown sets this pointer back to null, so it does not outlive the test's
        // root.
        MainApp::Settings().Root = Root.Get();
        Turn([&] {
            Power = Kit::New<MainApp::Standby>();
            Power->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Root.Get()));
            Power->Open();
            Root->OnSetFocus(Power);
        });
    }

    // ClearApp runs while Power is still open, so whatever the test left running is closed first.
    // Power itself is released before the base fixture takes down the root it was built on.
    void TearDown() override
    {
        Turn([&] {
            Power->ClearApp();
            Power->Close();
        });
        Power = nullptr;
        Fixture::TearDown();
    }

    Kit::XObject* Dispatch(Core::Event* event)
    {
        Kit::XObject* handler = nullptr;
        Turn([&] { handler = Root->DispatchEvent(event); });
        return handler;
    }
    // Reason 1 is traced as power; the tests use 2 for a timer wake-up.
    void WakeUp(int32_t reason)
    {
        auto* event = Kit::New<Events::VELK_EVENT_WAKEUP>();
        event->Reason = reason;
        Dispatch(event);
    }
    // Reason 1 is traced as power and reason 5 as SleepTimer.
    void StandbyRequest(int32_t reason)
    {
        auto* event = Kit::New<Events::VELK_EVENT_STANDBY>();
        event->Reason = reason;
        Dispatch(event);
    }
    // The wizard page in front, or null.
    const Kit::Class* SetupPage()
    {
        // A missing wizard and a wizard without a focused page both give null. Otherwise the
        // result is the page's class object, which tests compare by address.
        if (!Power->InitialSetup || !Power->InitialSetup->OnGetFocus())
            return nullptr;
        return &Power->InitialSetup->OnGetFocus()->GetClass();
    }
    // Starts from a set in normal TV.
    void WakeIntoNormalTV()
    {
        // Step 9 is the value stored once setup is complete, so the wake-up goes straight to
        // normal TV.
        LoadSettings(9);
        WakeUp(1);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_NE(Power->ActiveApp.Get(), nullptr);
        Forget();
    }

    Kit::Pin<MainApp::Standby> Power;
};

// An empty Stored means the key is absent from the settings, which is not the same as a stored 0.
struct WakeCase {
    std::optional<int32_t> Stored;
    const Kit::Class* Page;  // null: normal TV
};

TEST_F(PowerStatesTest, WakeUpEntersTheStateTheStoredSetupStepAsksFor)
{
    const WakeCase cases[] = {
        {std::nullopt, &InitialSetup::LanguageDialog::ClassOf()},
        {3, &InitialSetup::DaylightSavingDialog::ClassOf()},
        {6, &InitialSetup::LanguageDialog::ClassOf()},
        {9, nullptr},
    };
    for (const WakeCase& c : cases) {
        SCOPED_TRACE(c.Stored ? std::to_string(*c.Stored) : std::string("missing"));
        LoadSettings(c.Stored);
        Forget();
        WakeUp(1);
        EXPECT_TRUE(Traced("**** wake up reason power"));
        EXPECT_EQ(SetupPage(), c.Page);
        // Exactly one of the two may exist: a wizard page or the normal-TV app.
        EXPECT_EQ(Power->ActiveApp.Get() != nullptr, c.Page == nullptr);
        // The casts give both branches the common type that the conditional operator needs.
        EXPECT_EQ(Power->OnGetFocus(), c.Page ? static_cast<Core::View*>(Power->InitialSetup.Get())
                                              : static_cast<Core::View*>(Power->ActiveApp.Get()));
        // The system manager hears whether setup runs.
        EXPECT_EQ(Calls("NARB_ReportAsyncEvent(1, 1,").size(), 1u);
        // Ends the state this case entered. Otherwise the next WakeUp would find the set already
        // awake and would not look at the newly loaded step.
        Turn([&] { Power->ClearApp(); });
    }
}

TEST_F(PowerStatesTest, ASecondWakeUpOnlyTracesAndATimerWakeUpIsKept)
{
    WakeIntoNormalTV();
    MainApp::ActiveApp* app = Power->ActiveApp;
    WakeUp(1);
    // The same address shows that the running app was kept and not rebuilt.
    EXPECT_EQ(Power->ActiveApp.Get(), app);
    EXPECT_TRUE(Traced("*** System is already in wakeup state."));
    // WakeIntoNormalTV has emptied the call log, so a report found here could only come from the
    // second wake-up.
    EXPECT_THAT(Calls("NARB_ReportAsyncEvent"), IsEmpty());

    WakeUp(2);
    EXPECT_EQ(Power->ActiveApp.Get(), app);
    // Looks in the event agent, where the timer wake-up must still be waiting for someone to
    // handle it.
    auto* kept = Kit::Cast<Events::USER_EVENT_TIMER_WAKEUP>(
        MainApp::EventAgent.Get()->FindEvent(&Events::USER_EVENT_TIMER_WAKEUP::ClassOf(), 0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->AlreadyAwake, 1);
}

struct BusyCase {
    const char* Name;
    int32_t TunerState;  // 2 timeshifting, 3 recording
    bool PowerKey;       // the power key itself rather than a standby request
};

TEST_F(PowerStatesTest, StandbyWhileATunerRecordsAsksTheViewerInstead)
{
    const BusyCase cases[] = {
        {"recording", 3, false},
        {"timeshift", 2, false},
        {"recording, power key", 3, true},
    };
    // One wake-up serves all the cases, because none of them may leave normal TV.
    WakeIntoNormalTV();
    MainApp::ActiveApp* app = Power->ActiveApp;
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim::TestMode::SetOutInt("VELK_Get_TV_State", 0, c.TunerState);
        // Clears the previous case's warning, so each case has to produce its own.
        Forget();
        if (c.PowerKey)
            Press(Core::KEY_POWER);
        else
            StandbyRequest(1);
        EXPECT_EQ(Power->ActiveApp.Get(), app);
        EXPECT_THAT(Calls("VELK_StandbyMode"), IsEmpty());
        EXPECT_TRUE(Traced(SleepWarningTrace));
    }

    // With both tuners back in live TV the set goes off.
    Sim::TestMode::ClearProgram("VELK_Get_TV_State");
    Forget();
    Press(Core::KEY_POWER);
    EXPECT_EQ(Power->ActiveApp.Get(), nullptr);
    EXPECT_TRUE(Traced("**** standby reason power"));
    EXPECT_FALSE(Traced(SleepWarningTrace));
    EXPECT_THAT(Calls("VELK_StandbyMode"), ElementsAre("VELK_StandbyMode(0, 0)"));
    // The list of exceptions is empty, so not a single widget may remain.
    EXPECT_FALSE(MainApp::WidgetManager.Get()->HasWidgetExcept(Kit::New<Structures::ArrayInt>()));
}

TEST_F(PowerStatesTest, OnePowerPressRunsTheStandbyStepsOnce)
{
    WakeIntoNormalTV();
    Press(Core::KEY_POWER);
    // The middleware reports the standby it was asked for.
    StandbyRequest(1);
    EXPECT_EQ(Power->ActiveApp.Get(), nullptr);
    // Counts whole lines, since Traced would be satisfied just as well by two runs of the steps.
    EXPECT_EQ(std::count(Traces.begin(), Traces.end(), "**** standby reason power"), 1);
    EXPECT_THAT(Calls("VELK_StandbyMode"), ElementsAre("VELK_StandbyMode(0, 0)"));

    // A standby the middleware starts on its own (its sleep timer) still
    // clears the screen.
    WakeUp(1);
    ASSERT_NE(Power->ActiveApp.Get(), nullptr);
    // Drops the traces of the first standby and the new wake-up, so the reason checked below
    // belongs to the second request.
    Forget();
    StandbyRequest(5);
    EXPECT_EQ(Power->ActiveApp.Get(), nullptr);
    EXPECT_TRUE(Traced("**** standby reason SleepTimer"));
}

TEST_F(PowerStatesTest, FactoryResetShowsPleaseWaitBeforeAnythingIsReset)
{
    WakeIntoNormalTV();
    // Stays false if the callback never runs or finds no bar, and the test then fails.
    bool barShownBeforeReset = false;
    // The second callback samples the state in mid-turn. The bar must be open there, with no reset
    // call made yet, and its bounds must lie in the dirty area so that it is due to be painted.
    KitTest::RunTurn([&] { Root->DispatchEvent(Kit::New<Events::VELK_EVENT_FACTORY_RESET>()); },
                     [&] {
                         auto* bar = Kit::Cast<NonMenuSystem::DirectMessageBar>(Power->ResetMessageBar.Get());
                         barShownBeforeReset = bar && bar->IsOpen() && bar->MessageType == 27 &&
                                               Calls("VELK_Reset").empty() &&
                                               Root->GetDirtyArea().Contains(bar->OnGetBounds());
                     });
    EXPECT_TRUE(barShownBeforeReset);
    EXPECT_TRUE(Traced("Active App receive the factory reset Event"));
    EXPECT_FALSE(Calls("VELK_Reset").empty());
    EXPECT_EQ(StoredStep(), 1);
    EXPECT_EQ(Power->ResetMessageBar.Get(), nullptr);
    // The finished reset leaves neither the bar nor any other child behind, unlike a restart of
    // setup, which goes on to the wizard.
    EXPECT_EQ(Power->ChildCount(), 0);
    EXPECT_TRUE(Traced("Force Power Down immediately"));
    EXPECT_THAT(Calls("VELK_StandbyMode"), ElementsAre("VELK_StandbyMode(0, 0)"));

    // The next wake-up starts first-time setup.
    WakeUp(1);
    // The reset stored step 1, and this wake-up turns it into the language page.
    EXPECT_EQ(SetupPage(), &InitialSetup::LanguageDialog::ClassOf());
}

TEST_F(PowerStatesTest, RestartingSetupLeavesNormalTVForTheFirstPage)
{
    WakeIntoNormalTV();
    Turn([&] {
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_RESTART_INITIAL_SETUP),
                                              nullptr);
    });
    EXPECT_TRUE(Traced("Restart InitialSetup"));
    EXPECT_EQ(Power->ActiveApp.Get(), nullptr);
    EXPECT_EQ(SetupPage(), &InitialSetup::LanguageDialog::ClassOf());
    EXPECT_EQ(StoredStep(), 1);
    // Unlike the factory reset, a restart of setup keeps the set switched on.
    EXPECT_THAT(Calls("VELK_StandbyMode"), IsEmpty());
}

TEST_F(PowerStatesTest, CompletingSetupEntersNormalTVWithNoSetupPageLeft)
{
    // Step 4 opens the tuner page. Two OK presses lead through the antenna page to the tuning
    // question, and EXIT there completes setup.
    LoadSettings(4);
    WakeUp(1);
    ASSERT_EQ(SetupPage(), &InitialSetup::TunerSelectDialog::ClassOf());
    Press(Core::KEY_OK);
    ASSERT_EQ(SetupPage(), &InitialSetup::ZornAntennaCableDialog::ClassOf());
    Press(Core::KEY_OK);
    ASSERT_EQ(SetupPage(), &InitialSetup::AutoTuningConfirmDialog::ClassOf());
    // Removes the report made by the wake-up, so the last check counts only what completing setup
    // sends.
    Forget();
    Press(Core::KEY_EXIT);
    EXPECT_EQ(Power->InitialSetup.Get(), nullptr);
    ASSERT_NE(Power->ActiveApp.Get(), nullptr);
    EXPECT_EQ(StoredStep(), 9);
    // Reads the backup copy on disk, so the final step must have reached that file and not just
    // the store in memory.
    EXPECT_EQ(StepInFile(StandbyTest::BackupFile), 9);
    EXPECT_FALSE(MainApp::WidgetManager.Get()->HasWidgetInGroup(WinIDs::WIN_ID_OutOfBox));
    EXPECT_THAT(Calls("NARB_ReportAsyncEvent(1, 10,"), ElementsAre("NARB_ReportAsyncEvent(1, 10, null, 0)"));
}

}  // namespace
