// The settings object's minute counters: the sleep, game, automatic
// power-off, inactivity-shutdown and screen-saver timers, what each does as
// its minutes run out, and the critical section that holds them while a
// full-screen task runs.

#include "tests/facade/ruziriv/SettingsTestSupport.h"

#include "core/events/EventAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/events/UserEvents.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/WidgetManager.h"
#include "platform/velk/VelkSource.h"
#include "resources/winids/WinIDs.h"

namespace {

using RuziRiv::Wrapper;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Minute = 60000;

class AppTimersTest : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        OpenStore();
        TheRoot = Kit::New<FacadeTest::RecordingRoot>();
        Agent = Kit::New<Agent::EventAgent>();
        Settings->Root = TheRoot.Get();
        Settings->OnSetEventAgent(Agent);
    }
    void TearDown() override
    {
        if (Player)
            MainApp::WidgetManager.Get()->DeleteForm(Player);
        Player = nullptr;
        Agent->RetryTimer->OnSetEnabled(false);
        Settings->Root = nullptr;
        Settings->OnSetEventAgent(nullptr);
        TheRoot = nullptr;
        Agent = nullptr;
        Fixture::TearDown();
    }

    // The standby reasons the root was asked for since the last look.
    std::vector<int32_t> Standbys()
    {
        std::vector<int32_t> reasons;
        for (int32_t i = 0; i < TheRoot->Received.Count(); ++i)
            if (auto* standby = Kit::Cast<Events::VELK_EVENT_STANDBY>(TheRoot->Received.At(i)))
                reasons.push_back(standby->Reason);
        TheRoot->Received.Clear();
        return reasons;
    }
    // The message waiting in the event agent for the non-menu system (taken
    // out), or null.
    Structures::Message* TakeKept()
    {
        auto* cached = Kit::Cast<Events::USER_EVENT_CACHED_MESSAGE>(
            Agent->FindEvent(&Events::USER_EVENT_CACHED_MESSAGE::ClassOf(), 0));
        if (!cached)
            return nullptr;
        Kit::Pin<Structures::Message> message = cached->Message.Get();
        Agent->DeleteEvent(cached);
        EXPECT_EQ(message->Receiver, &FacadeTest::NonMenuStandIn::ClassOf());
        return message;
    }
    // The message-bar type waiting for the non-menu system, or -1.
    int32_t KeptBar()
    {
        Structures::Message* message = TakeKept();
        if (!message)
            return -1;
        EXPECT_EQ(message->Id, Constants::MSG_SHOW_MESSAGE);
        return message->Param;
    }
    // A media player screen in front.
    void ShowPlayer()
    {
        Player = Kit::New<Primitives::KeyRoutingForm>();
        Player->OnSetWinID(WinIDs::WIN_ID_MediaPlayer | 0x10);
        MainApp::WidgetManager.Get()->InsertForm(Player);
    }
    Kit::Pin<FacadeTest::RecordingRoot> TheRoot;
    Kit::Pin<Agent::EventAgent> Agent;
    Kit::Pin<Primitives::KeyRoutingForm> Player;
};

TEST_F(AppTimersTest, TheSleepTimerWarnsAMinuteBeforeItTurnsTheSetOff)
{
    Settings->OnSetSleepIndex(3);
    Clock.Advance(Minute);
    EXPECT_EQ(KeptBar(), -1);
    // Once it runs, the sleep time reads the minutes left.
    EXPECT_EQ(Settings->OnGetSleepIndex(), 2);
    // One minute left: the warning waits until the screen allows it.
    Clock.Advance(Minute);
    EXPECT_EQ(KeptBar(), 6);
    EXPECT_THAT(Standbys(), IsEmpty());
    Clock.Advance(Minute);
    EXPECT_THAT(Standbys(), ElementsAre(Wrapper::StandbyReasonSleepTimer));

    // In front of a player the warning cannot wait: it is shown at once.
    ShowPlayer();
    Settings->OnSetSleepIndex(1);
    EXPECT_EQ(KeptBar(), -1);
}

TEST_F(AppTimersTest, ARecordingKeepsTheSetOnWhenTheSleepTimeIsUp)
{
    // 3 records, 2 time-shifts: the tuner is not in plain live TV.
    for (int32_t state : {3, 2}) {
        SCOPED_TRACE(state);
        Settings->OnSetSleepIndex(1);
        TakeKept();
        Sim::TestMode::SetOutInt("VELK_Get_TV_State", 0, state);
        Clock.Advance(Minute);
        // The recording warning goes to the non-menu system at once; the set
        // stays on.
        EXPECT_THAT(Standbys(), IsEmpty());
        EXPECT_EQ(TakeKept(), nullptr);
        Sim::TestMode::ClearProgram("VELK_Get_TV_State");
    }
}

TEST_F(AppTimersTest, TheCriticalSectionHoldsTheTimersItIsEnteredWith)
{
    struct Case {
        bool KeepSleep;
        int32_t SleepSlot;  // minutes of slot 0 after entering
        bool Flag;
    };
    const Case cases[] = {{true, 2, true}, {false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.KeepSleep ? "keep sleep" : "cancel sleep");
        Settings->OnSetAutomaticPowerDown(1);
        Settings->OnSetGameTimerIndex(1);
        Settings->StartOnTimerShutdownTimer();
        Settings->OnSetSleepIndex(2);
        TakeKept();

        Settings->EnterAppCriticalSection(c.KeepSleep);
        EXPECT_EQ(Settings->InAppCriticalSection, c.Flag);
        EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_SLEEP), c.SleepSlot);
        EXPECT_EQ(Settings->OnGetSleepIndex(), c.SleepSlot);
        for (int32_t slot :
             {Wrapper::APPTIMER_ID_GAME, Wrapper::APPTIMER_ID_AUTO_POWER_OFF, Wrapper::APPTIMER_ID_TIMER_WAKEUP})
            EXPECT_EQ(Settings->GetApplicationTimer(slot), 0) << "slot " << slot;
        EXPECT_FALSE(Store->GetBool("GameTimerActivated"));

        // Neither the warning nor the standby comes.
        Clock.Advance(3 * Minute);
        EXPECT_EQ(TakeKept(), nullptr);
        EXPECT_THAT(Standbys(), IsEmpty());
        EXPECT_EQ(Settings->RemainSleepTime, 0);

        // Leaving it starts the automatic power-off again.
        Settings->ExitAppCriticalSection();
        EXPECT_FALSE(Settings->InAppCriticalSection);
        EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_AUTO_POWER_OFF), Wrapper::AutoPowerOffMinutes);
        Settings->OnSetSleepIndex(0);
    }
}

TEST_F(AppTimersTest, TheGameTimerWarnsThenLocksTheInputsAndLeavesTheGameChannel)
{
    ASSERT_EQ(Settings->SetChannelApi(0, 3, 0), 0);
    Settings->OnSetGameTimerIndex(2);
    EXPECT_EQ(Settings->RemainGameTime, 60);
    std::vector<int32_t> warnedAt;
    for (int32_t left = 59; left >= 0; --left) {
        Clock.Advance(Minute);
        ASSERT_EQ(Settings->RemainGameTime, left);
        if (Structures::Message* message = TakeKept()) {
            EXPECT_EQ(message->Param, 5);
            warnedAt.push_back(left);
        }
    }
    EXPECT_THAT(warnedAt, ElementsAre(10, 3, 1, 0));
    EXPECT_EQ(Settings->OnGetInputLock(), 2);
    EXPECT_EQ(Settings->GameTimerIndex, 0);
    EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_GAME), 0);
    EXPECT_FALSE(Store->GetBool("GameTimerActivated"));
    // On the game channel 3-0 the last channel is tuned.
    EXPECT_NE(Agent->FindEvent(&Events::USER_EVENT_LAST_CHANNEL::ClassOf(), 0), nullptr);
    // The timer stops with nothing left to count.
    EXPECT_FALSE(Settings->AppTimer->OnGetEnabled());
}

TEST_F(AppTimersTest, AtTheEndOfTheGameTimeAnInputGivesWayToTheTuner)
{
    struct Case {
        int32_t Source;
        int32_t ForcedType;  // 0: the input's own type
        bool ToTuner;
    };
    // Input 15 is an HDMI input; as an external one (type 9) it stays.
    const Case cases[] = {{15, 0, true}, {15, 9, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Source) + " type " + std::to_string(c.ForcedType));
        ASSERT_EQ(VELK_SetSource(0, c.Source), 0);
        if (c.ForcedType)
            Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, c.ForcedType);
        Forget();
        Settings->GameTimerTriggered();
        EXPECT_EQ(Calls("VELK_SetSource(").size(), c.ToTuner ? 1u : 0u);
        EXPECT_EQ(Settings->OnGetInputLock(), 2);
        // Not on a game channel: no last-channel tuning.
        EXPECT_EQ(Agent->FindEvent(&Events::USER_EVENT_LAST_CHANNEL::ClassOf(), 0), nullptr);
        Sim::TestMode::ClearProgram("VELK_GetSourceType");
    }
}

TEST_F(AppTimersTest, TheAutomaticPowerOffCountsOnlyWhenChosenOutsideTheFactoryMode)
{
    using Mode = RuziRiv::FactoryModeKind;
    struct Case {
        int32_t Choice;
        Mode FactoryMode;
        int32_t Minutes;
    };
    const Case cases[] = {
        {1, Mode::Off, 240}, {0, Mode::Off, 0}, {1, Mode::Factory, 0}, {1, Mode::Service, 240}, {2, Mode::Off, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Choice) + " " + RuziRiv::FactoryModeLetter(c.FactoryMode));
        Settings->FactoryMode = c.FactoryMode;
        Settings->OnSetAutomaticPowerDown(c.Choice);
        EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_AUTO_POWER_OFF), c.Minutes);
        Settings->StartAutoPowerTimer();
        EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_AUTO_POWER_OFF), c.Minutes);
    }

    // In M mode the count's values are ignored.
    Settings->FactoryMode = Mode::Factory;
    Settings->OnSetAutoPowerTimer(1);
    Settings->OnSetAutoPowerTimer(0);
    EXPECT_EQ(KeptBar(), -1);
    EXPECT_THAT(Standbys(), IsEmpty());

    // Entering M mode stops it, leaving M mode starts it again.
    Settings->FactoryMode = Mode::Off;
    Settings->OnSetAutomaticPowerDown(1);
    Settings->OnSetFactoryMode(Mode::Factory);
    EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_AUTO_POWER_OFF), 0);
    Settings->OnSetFactoryMode(Mode::Service);
    EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_AUTO_POWER_OFF), 240);

    // A warning a minute before, then standby with the power reason.
    Settings->OnSetFactoryMode(Mode::Off);
    Clock.Advance(239 * Minute);
    EXPECT_EQ(KeptBar(), 11);
    EXPECT_THAT(Standbys(), IsEmpty());
    Clock.Advance(Minute);
    EXPECT_THAT(Standbys(), ElementsAre(Wrapper::StandbyReasonPower));
}

TEST_F(AppTimersTest, AfterAnOnTimerTheSetGoesBackToStandbyWithoutAKey)
{
    Settings->StartOnTimerShutdownTimer();
    EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_TIMER_WAKEUP), 60);
    Clock.Advance(59 * Minute);
    EXPECT_EQ(KeptBar(), 12);
    Clock.Advance(Minute);
    EXPECT_THAT(Standbys(), ElementsAre(Wrapper::StandbyReasonTimer));

    // Stopped (a key, or the viewer's cancel), it does nothing.
    Settings->StartOnTimerShutdownTimer();
    Settings->StopOnTimerShutdownTimer();
    Clock.Advance(60 * Minute);
    EXPECT_EQ(KeptBar(), -1);
    EXPECT_THAT(Standbys(), IsEmpty());
}

TEST_F(AppTimersTest, TheScreenSaverCountsOnlyWithoutASignal)
{
    Store->PutInteger("ScreenSaverActivationDelay", 5);
    Settings->EnterScreenSaver();
    EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_SCREEN_SAVER), 5);
    EXPECT_EQ(Settings->RemainScreenSaverTime, 5);
    Settings->SetApplicationTimer(Wrapper::APPTIMER_ID_SCREEN_SAVER, 0, {});

    auto* acquired = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
    acquired->Status = Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
    Agent->InsertEvent(acquired);
    ASSERT_TRUE(Agent->IsMainWindowSignalAcquired());
    Settings->EnterScreenSaver();
    EXPECT_EQ(Settings->GetApplicationTimer(Wrapper::APPTIMER_ID_SCREEN_SAVER), 0);
    Agent->Clear();
}

TEST_F(AppTimersTest, AFullScreenTaskTakesTheDisplayOutOfThreeD)
{
    struct Case {
        int32_t Series, Input, Mode, Display;
        int32_t State, ModeAfter;
        bool Cleared;
    };
    const Case cases[] = {
        {2, 5, 5, 1, RuziRiv::Setup3D::State3DAs2D, 5, true},  // a 3D input: shown in 2D
        {3, 1, 3, 2, RuziRiv::Setup3D::State2D, 1, true},      // 2D made 3D: back to 2D
        {2, 1, 1, 0, RuziRiv::Setup3D::State2D, 1, false},     // already 2D
        {1, 5, 5, 1, -1, -1, false},                           // a series without 3D
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("series " + std::to_string(c.Series) + " input " + std::to_string(c.Input));
        Settings->OnSetSeriesType(c.Series);
        Settings->Setup3D->State = RuziRiv::Setup3D::StateNone;
        Sim::TestMode::SetResult("VELK_3DTV_GetVideoStatus", 0);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, c.Input);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, c.Mode);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, c.Display);
        Settings->Accumulated3DTime = 20;
        Forget();

        Settings->EnterAppCriticalSection(true);
        if (c.State >= 0) {
            EXPECT_EQ(Settings->Setup3D->State, c.State);
            EXPECT_EQ(Settings->Setup3D->Mode, c.ModeAfter);
        } else {
            EXPECT_THAT(Calls("VELK_3DTV"), IsEmpty());
        }
        // The viewing limit starts afresh after 3D was left.
        EXPECT_EQ(Settings->Accumulated3DTime, c.Cleared ? 0 : 20);
        Settings->ExitAppCriticalSection();
        Sim::TestMode::ClearProgram();
    }
}

}  // namespace
