// The 3D state of the settings object and the 3D viewing limits: the display
// state derived from the middleware, switching the panel, and the two minute
// counters on the virtual clock.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "core/events/EventAgent.h"
#include "core/events/UserEvents.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/ClassRegistry.h"
#include "platform/velk/Velk.h"
#include "resources/winids/WinIDs.h"

#include <string>
#include <vector>

namespace {

using RuziRiv::Setup3D;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the 3D state object owned by the settings object, with the middleware's status programmed
// and time moved by the virtual clock.
class Setup3DTest : public SettingsTest::Fixture {
protected:
    Setup3D& State3D() { return *Settings->Setup3D.Get(); }
    // Makes the status query succeed with these three values as its outputs, in this order. The
    // answer holds for later queries too, until the program is cleared.
    static void ReportStatus(int32_t input, int32_t mode, int32_t display)
    {
        Sim::TestMode::SetResult("VELK_3DTV_GetVideoStatus", 0);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, input);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, mode);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, display);
    }
    // One minute in the milliseconds of the virtual clock.
    static constexpr int32_t Minute = 60000;
};

TEST_F(Setup3DTest, TheDisplayStateFollowsTheInputAndTheDisplay)
{
    // Formats 0 and 1 count as 2D, and displays 0 and 1 as a flat picture. So 3D format 5 gives
    // state 4 (3D shown flat) on display 0 but state 1 (3D) on display 5, while 2D format 1 on
    // display 2 gives state 3 (2D converted to 3D).
    const struct {
        int32_t Format, Display, State;
    } cases[] = {{1, 2, 3}, {1, 1, 2}, {0, 0, 2}, {5, 0, 4}, {5, 5, 1}, {-2, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Format) + " " + std::to_string(c.Display));
        State3D().MatchInputAndDisplay(c.Format, c.Display);
        EXPECT_EQ(State3D().State, c.State);
    }
    // A negative format counts as 3D but is not a supported one.
    EXPECT_TRUE(Setup3D::Is3DMode(-2));
    EXPECT_FALSE(Setup3D::IsFormatSupported(-2));
    EXPECT_FALSE(Setup3D::Is3DMode(1));
}

TEST_F(Setup3DTest, ApplyingAStateSetsTheModeAndTheOutput)
{
    // In state 1 a 3D format goes out as the mode, so format 6 wins over mode 3; with the 2D
    // format 1 the stored mode 3 is sent. State 3 sends its mode and ignores the format. States 1
    // and 3 switch the output on, 2 and 4 switch it off, and 0 and 5 send nothing.
    const struct {
        int32_t State, Format, Mode;
        std::vector<std::string> Calls;
    } cases[] = {
        {1, 1, 3, {"VELK_3DTV_SetMode(3)", "VELK_3DTV_SetOutput(1)"}},
        {1, 6, 3, {"VELK_3DTV_SetMode(6)", "VELK_3DTV_SetOutput(1)"}},
        {3, 5, 2, {"VELK_3DTV_SetMode(2)", "VELK_3DTV_SetOutput(1)"}},
        {2, 1, 1, {"VELK_3DTV_SetMode(1)", "VELK_3DTV_SetOutput(0)"}},
        {4, 5, 5, {"VELK_3DTV_SetMode(5)", "VELK_3DTV_SetOutput(0)"}},
        {4, 1, -1, {"VELK_3DTV_SetOutput(0)"}},  // no negative mode reaches the middleware
        {0, 5, 5, {}},
        {5, 5, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        // The fields are set directly, so that the calls depend on this row alone and not on a
        // status query.
        State3D().State = c.State;
        State3D().Format = c.Format;
        State3D().Mode = c.Mode;
        Forget();
        State3D().ApplyState();
        // Compares the whole list, so the mode must go out before the output and no further 3D
        // call may occur.
        EXPECT_EQ(Calls("VELK_3DTV"), c.Calls);
    }
}

TEST_F(Setup3DTest, RefreshingReadsTheMiddlewareAndClearsTheSwap)
{
    // Input 1 on display 2 is a 2D source converted to 3D.
    ReportStatus(1, 3, 2);
    State3D().RefreshState();
    EXPECT_EQ(State3D().State, Setup3D::State2DAs3D);
    EXPECT_EQ(State3D().Mode, 3);
    // A converted picture keeps its left/right choice.
    EXPECT_THAT(Calls("VELK_3DTV_Set"), IsEmpty());

    // A failing middleware leaves the presets: 2D everywhere.
    Sim::TestMode::ClearProgram();
    Sim::TestMode::SetResult("VELK_3DTV_GetVideoStatus", 1);
    // Sets the left/right swap so that its clearing can be seen. The call this may cause is
    // forgotten on the next line, leaving just the one made by the refresh.
    State3D().OnSetThreeD_LeftRightImage(1);
    Forget();
    State3D().RefreshState();
    EXPECT_EQ(State3D().Mode, 1);
    EXPECT_EQ(State3D().Format, 1);
    EXPECT_EQ(State3D().State, Setup3D::State2D);
    EXPECT_EQ(State3D().ThreeD_LeftRightImage, 0);
    EXPECT_THAT(Calls("VELK_3DTV_Set"), ElementsAre("VELK_3DTV_Set3DLRReverse(0)"));
}

TEST_F(Setup3DTest, SwitchingToTwoDAtIdleWaitsForTheIdleTime)
{
    State3D().Format = 5;
    State3D().State = Setup3D::State3D;
    // State and mode change at once, but the panel commands are put off. Code that reads the state
    // in between already sees the new one.
    State3D().SwitchTo2DState(true);
    EXPECT_EQ(State3D().State, Setup3D::State3DAs2D);
    EXPECT_EQ(State3D().Mode, 5);
    EXPECT_THAT(Calls("VELK_3DTV"), IsEmpty());
    // Runs the waiting idle work, which now sends the mode and switches the output off.
    Kit::ProcessIdleSignals();
    EXPECT_THAT(Calls("VELK_3DTV"), ElementsAre("VELK_3DTV_SetMode(5)", "VELK_3DTV_SetOutput(0)"));

    Forget();
    // With a 2D format the result is plain 2D, not 3D shown flat, and false sends the commands at
    // once.
    State3D().Format = 1;
    State3D().SwitchTo2DState(false);
    EXPECT_EQ(State3D().State, Setup3D::State2D);
    EXPECT_THAT(Calls("VELK_3DTV"), ElementsAre("VELK_3DTV_SetMode(1)", "VELK_3DTV_SetOutput(0)"));
}

TEST_F(Setup3DTest, TheViewingLimitFollowsItsChoice)
{
    OpenStore();
    // Choice 1 gives 30 minutes and 4 gives 120. Both 0 and 5, which lies outside the choices,
    // leave the timer stopped.
    const struct {
        int32_t Choice, Minutes;
    } cases[] = {{1, 30}, {4, 120}, {0, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Choice);
        Store->PutInteger("ThreeD_EnableTimer", c.Choice);
        // Started first so that there is a continual count for the next call to end.
        Settings->Start3DContinualTimer();
        Settings->Start3DLockTimer();
        EXPECT_EQ(Settings->GetApplicationTimer(RuziRiv::Wrapper::APPTIMER_ID_3D), c.Minutes);
        // Starting the limit always ends the continual count.
        EXPECT_EQ(Settings->GetApplicationTimer(RuziRiv::Wrapper::APPTIMER_ID_CONTINUAL_3D), 0);
    }
}

TEST_F(Setup3DTest, ChangingTheChoiceKeepsTheMinutesWatched)
{
    OpenStore();
    Settings->OnSetThreeD_EnableTimer(1);
    EXPECT_EQ(Store->GetInteger("ThreeD_EnableTimer"), 1);
    Clock.Advance(10 * Minute);
    // Ten of the 30 minutes have passed.
    ASSERT_EQ(Settings->Remain3DTime, 20);

    // The ten minutes watched, 30 less the remaining 20, move into the accumulated time, and the
    // new limit starts at its full 60 rather than at 50.
    Settings->OnSetThreeD_EnableTimer(2);
    EXPECT_EQ(Settings->Accumulated3DTime, 10);
    EXPECT_EQ(Settings->Remain3DTime, 60);

    Settings->OnSetThreeD_EnableTimer(0);
    EXPECT_EQ(Settings->Accumulated3DTime, 0);
    EXPECT_EQ(Settings->GetApplicationTimer(RuziRiv::Wrapper::APPTIMER_ID_3D), 0);
    Clock.Advance(10 * Minute);
    // The stopped timer no longer counts: the remaining time keeps its last value of 60 while the
    // clock moves on.
    EXPECT_EQ(Settings->Remain3DTime, 60);
}

TEST_F(Setup3DTest, FifteenMinutesOutOfThreeDClearTheLimit)
{
    OpenStore();
    Settings->OnSetThreeD_EnableTimer(1);
    // Given by hand, so that clearing it can be seen.
    Settings->Accumulated3DTime = 40;
    Settings->Start3DContinualTimer();
    State3D().State = Setup3D::State2D;
    Clock.Advance(14 * Minute);
    // Both counters run side by side: after 14 minutes the limit has gone from 30 to 16, and the
    // continual count is one minute short of its end.
    EXPECT_EQ(Settings->Remain3DTime, 16);
    Clock.Advance(Minute);
    // The fifteenth minute ends the continual count. As the picture is still 2D, the limit and the
    // minutes watched are both cleared.
    EXPECT_EQ(Settings->Remain3DTime, 0);
    EXPECT_EQ(Settings->Accumulated3DTime, 0);
    EXPECT_EQ(Settings->GetApplicationTimer(RuziRiv::Wrapper::APPTIMER_ID_3D), 0);

    // Back in 3D by then, the limit stays.
    Settings->Start3DLockTimer();
    Settings->Accumulated3DTime = 40;
    Settings->Start3DContinualTimer();
    // What matters is the state when the 15 minutes are over: in 3D the limit just runs on, from
    // 30 to 15.
    State3D().State = Setup3D::State3D;
    Clock.Advance(15 * Minute);
    EXPECT_EQ(Settings->Remain3DTime, 15);
    EXPECT_EQ(Settings->Accumulated3DTime, 40);
}

TEST_F(Setup3DTest, TheEndOfTheLimitAsksWhetherToGoOnInThreeD)
{
    OpenStore();
    Kit::Pin<Agent::EventAgent> agent = Kit::New<Agent::EventAgent>();
    Settings->OnSetEventAgent(agent);
    // Looks up the kept message afresh on each call and yields null when the agent holds none.
    auto kept = [&agent]() {
        return Kit::Cast<Events::USER_EVENT_CACHED_MESSAGE>(
            agent->FindEvent(&Events::USER_EVENT_CACHED_MESSAGE::ClassOf(), 0));
    };
    Settings->OnSetThreeD_EnableTimer(1);
    Settings->Accumulated3DTime = 5;
    State3D().State = Setup3D::State3D;
    Clock.Advance(30 * Minute);
    // The full 30 minutes are added to the 5 already there.
    EXPECT_EQ(Settings->Accumulated3DTime, 35);

    // No player in front: the question waits in the event agent until the
    // screen allows it.
    Events::USER_EVENT_CACHED_MESSAGE* cached = kept();
    ASSERT_TRUE(cached);
    Structures::Message* message = cached->Message;
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Id, Constants::MSG_CHANGE_STATE);
    EXPECT_EQ(message->Receiver, &FacadeTest::NonMenuStandIn::ClassOf());
    auto* state = Kit::Cast<SubSystem::State>(message->Data.Get());
    ASSERT_TRUE(state);
    // The message carries a state naming the dialog to open, and that state in turn carries the
    // dialog type checked below.
    EXPECT_EQ(state->FormClass, Kit::FindClass("NonMenuSystem::ConfirmMultiOptionDialog"));
    auto* type = Kit::Cast<RuziRiv::UserRefInt>(state->Data.Get());
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Value, 4);
    EXPECT_EQ(type->Origin, Constants::MSG_FROM_MENUSYSTEM);
    // Removed so that a later kept() can find only a message from a later run.
    agent->DeleteEvent(cached);

    // Out of 3D by then: nothing is asked.
    State3D().State = Setup3D::State2D;
    Settings->Start3DLockTimer();
    Clock.Advance(30 * Minute);
    // The minutes are added even though nothing is asked: 35 and 30 make 65.
    EXPECT_EQ(Settings->Accumulated3DTime, 65);
    EXPECT_FALSE(kept());

    // In front of a movie player it is asked at once, not kept.
    Kit::Pin<Primitives::KeyRoutingForm> player = Kit::New<Primitives::KeyRoutingForm>();
    // The window id is what makes this plain form count as a movie player.
    player->OnSetWinID(WinIDs::WIN_ID_MoviePlayer);
    MainApp::WidgetManager.Get()->InsertForm(player);
    // A converted 2D picture counts as 3D here as well.
    State3D().State = Setup3D::State2DAs3D;
    Settings->Start3DLockTimer();
    Clock.Advance(30 * Minute);
    EXPECT_EQ(Settings->Accumulated3DTime, 95);
    EXPECT_FALSE(kept());
    // The form is taken out of the shared widget manager and the agent's retry timer stopped, so
    // that neither carries over into the next test.
    MainApp::WidgetManager.Get()->DeleteForm(player);
    agent->RetryTimer->OnSetEnabled(false);
}

}  // namespace
