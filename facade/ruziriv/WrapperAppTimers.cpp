// The settings object's minute counters on the facade's application-timer
// slots: each slot writes the remaining minutes into its property once a
// minute, and the property's setter acts on particular values.

#include "facade/ruziriv/Wrapper.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/events/UserEvents.h"
#include "core/structures/Message.h"
#include "core/subsystem/MessageBarTypes.h"
#include "core/subsystem/NonMenuServices.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/ClassRegistry.h"
#include "platform/velk/VelkSource.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <iterator>

namespace RuziRiv {

namespace {

// The confirmation of the non-menu system that asks whether to go on in 3D,
// a class of the layer above found by its name.
constexpr const char* ConfirmDialogClass = "NonMenuSystem::ConfirmMultiOptionDialog";

// The players in front of which the question is asked at once.
constexpr int32_t PlayerWindows[] = {WinIDs::WIN_ID_MoviePlayer, WinIDs::WIN_ID_MoviePlayerDMR,
                                     WinIDs::WIN_ID_PhotoSingleView, WinIDs::WIN_ID_PhotoSingleViewDMR};

bool IsPlayerOpen()
{
    for (int32_t window : PlayerWindows)
        if (MainApp::WidgetManager.Get()->FindForm(window))
            return true;
    return false;
}

// A media or recording player screen is in front: a warning cannot wait.
bool IsMediaPlayerOpen()
{
    return MainApp::WidgetManager.Get()->HasWidgetInGroup(WinIDs::WIN_ID_MediaPlayer);
}

Structures::Message* MessageBar(int32_t type)
{
    return Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, type);
}

// The minutes of a running timer at which the game timer's bar tells the
// time left; the last one says the time is over.
constexpr int32_t GameWarningMinutes[] = {10, 3, 1, 0};

}  // namespace

// ---- Messages to the non-menu system -------------------------------------------

void Wrapper::SendToNonMenuSystem(Structures::Message* message, bool atOnce)
{
    const SubSystem::NonMenuServices* services = SubSystem::BoundNonMenuServices();
    const Kit::Class* nonMenu = services ? services->MessageReceiver() : nullptr;
    if (!nonMenu)
        return;
    if (atOnce) {
        MainApp::MessageAgent.Get()->Dispatch(message, nonMenu);
        return;
    }
    Agent::EventAgent* agent = EventAgent;
    if (!agent || !message)
        return;
    message->Receiver = nonMenu;
    auto* cached = Kit::New<Events::USER_EVENT_CACHED_MESSAGE>();
    cached->Message = message;
    agent->InsertEvent(cached);
    agent->ProcessEvents();
}

void Wrapper::RequestStandby(int32_t reason)
{
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = reason;
    DispatchToRoot(standby);
}

// ---- Sleep timer (slot 0) -------------------------------------------------------------

int32_t Wrapper::OnGetSleepIndex()
{
    if (SleepIndex != 0)
        SleepIndex = OnGetRemainSleepTime();
    return SleepIndex;
}

void Wrapper::OnSetSleepIndex(int32_t minutes)
{
    SleepIndex = minutes;
    SetSleepTimer(minutes);
}

void Wrapper::OnSetRemainSleepTime(int32_t minutes)
{
    Kit::Trace("Remain Sleep Time", minutes);
    RemainSleepTime = minutes;
    // A full-screen task that keeps the sleep timer lets it count but not act.
    if (InAppCriticalSection)
        return;
    if (minutes == 1) {
        SendToNonMenuSystem(MessageBar(NonMenuSystem::DirectMsgTypeSleepTimer), IsMediaPlayerOpen());
        return;
    }
    if (minutes != 0)
        return;
    // A tuner that records (or plays back) keeps the set on: the viewer is
    // told instead.
    if (GetLiveTVState(0) != LiveTVState::Live || GetLiveTVState(1) != LiveTVState::Live) {
        SendToNonMenuSystem(Kit::New<Structures::Message>(Constants::MSG_RECORD_SLEEP_WARNING), true);
        return;
    }
    RequestStandby(StandbyReasonSleepTimer);
}

// ---- Game timer (slot 1) ----------------------------------------------------------------

void Wrapper::OnSetRemainGameTime(int32_t minutes)
{
    Kit::Trace("Remain Game Time", minutes);
    RemainGameTime = minutes;
    if (std::ranges::find(GameWarningMinutes, minutes) == std::end(GameWarningMinutes))
        return;
    // At the end the set leaves the game channel first (which clears the
    // screen), then says why, so that the notice is read over the new channel.
    if (minutes == 0)
        GameTimerTriggered();
    SendToNonMenuSystem(MessageBar(NonMenuSystem::DirectMsgTypeGameTimer), false);
}

void Wrapper::GameTimerTriggered()
{
    OnSetGameTimerIndex(0);
    OnSetInputLock(2);
    const int32_t type = GetSourceType(GetCurrentSource(0));
    if (type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL) {
        // The game channels 3-0 and 4-0 are locked now: the last channel is
        // tuned instead.
        Agent::EventAgent* agent = EventAgent;
        const Structures::VirtualChannel* channel = GetCurrentChannel();
        if (agent && channel && channel->Minor == 0 && (channel->Major == 3 || channel->Major == 4)) {
            agent->InsertEvent(Kit::New<Events::USER_EVENT_LAST_CHANNEL>());
            agent->ProcessEvents();
        }
    } else if (type != VELK_SOURCE_TYPE_EXT) {
        SetMainWindowToTuner();
    }
}

// ---- Automatic power-off (slot 3) -----------------------------------------------------

void Wrapper::StartAutoPowerTimer()
{
    const bool on = OnGetAutomaticPowerDown() == 1 && FactoryMode != FactoryModeKind::Factory;
    SetApplicationTimer(APPTIMER_ID_AUTO_POWER_OFF, on ? AutoPowerOffMinutes : 0,
                        Kit::LinkTo(this, &Wrapper::OnGetAutoPowerTimer, &Wrapper::OnSetAutoPowerTimer));
}

void Wrapper::StopAutoPowerTimer()
{
    Kit::Trace("Stop Auto Power Off timer");
    SetApplicationTimer(APPTIMER_ID_AUTO_POWER_OFF, 0, {});
}

void Wrapper::OnSetAutoPowerTimer(int32_t minutes)
{
    AutoPowerTimer = minutes;
    Kit::Trace("AutoPowerTimer remaining", minutes, "min");
    if (OnGetAutomaticPowerDown() != 1 || FactoryMode == FactoryModeKind::Factory)
        return;
    if (minutes == 1)
        SendToNonMenuSystem(MessageBar(NonMenuSystem::DirectMsgTypeAutoPowerTimer), IsMediaPlayerOpen());
    else if (minutes == 0)
        RequestStandby(StandbyReasonPower);
}

// ---- Inactivity shutdown after an on-timer (slot 4) ------------------------------------

void Wrapper::StartOnTimerShutdownTimer()
{
    Kit::Trace("Set Timer Wakeup timer", OnTimerShutdownMinutes);
    SetApplicationTimer(APPTIMER_ID_TIMER_WAKEUP, OnTimerShutdownMinutes,
                        Kit::LinkTo(this, &Wrapper::OnGetOnTimerShutdownTimer, &Wrapper::OnSetOnTimerShutdownTimer));
}

void Wrapper::OnSetOnTimerShutdownTimer(int32_t minutes)
{
    OnTimerShutdownTimer = minutes;
    if (minutes == 1)
        SendToNonMenuSystem(MessageBar(NonMenuSystem::DirectMsgTypeOnTimerShutdown), false);
    else if (minutes == 0)
        RequestStandby(StandbyReasonTimer);
}

// ---- Screen saver (slot 6) ------------------------------------------------------------------

void Wrapper::EnterScreenSaver()
{
    if (Agent::EventAgent* agent = EventAgent; agent && agent->IsMainWindowSignalAcquired())
        return;
    const int32_t delay = PersistentData ? PersistentData->GetInteger("ScreenSaverActivationDelay") : 0;
    SetApplicationTimer(APPTIMER_ID_SCREEN_SAVER, delay,
                        Kit::LinkTo(this, &Wrapper::OnGetRemainScreenSaverTime, &Wrapper::OnSetRemainScreenSaverTime));
}

// ---- Application critical section --------------------------------------------------------

void Wrapper::EnterAppCriticalSection(bool keepSleep)
{
    // Only a task that keeps the sleep timer leaves the section again; the
    // others (standby, restarting setup) cancel the sleep timer instead of
    // holding the flag, which nothing would clear.
    if (keepSleep)
        InAppCriticalSection = true;
    else
        OnSetSleepIndex(0);
    OnSetGameTimerIndex(0);
    StopQuelpixThread();
    StopAutoPowerTimer();
    StopAutoDemoTimer();
    StopOnTimerShutdownTimer();
    const int32_t series = OnGetSeriesType();
    if (series != 2 && series != 3)
        return;
    // A 3D picture goes back to 2D for the task.
    RuziRiv::Setup3D& state = *Setup3D.Get();
    state.RefreshState();
    if (!state.Shows3D())
        return;
    Clear3DLockTimer();
    if (Setup3D::Is3DMode(state.Format)) {
        state.Mode = state.Format;
        state.State = Setup3D::State3DAs2D;
    } else {
        state.Mode = Setup3D::Mode2D;
        state.State = Setup3D::State2D;
    }
    state.ApplyState();
}

void Wrapper::ExitAppCriticalSection()
{
    // The flag goes first: the demonstration's wait is refused while it is
    // set, so clearing it last would leave the demonstration off for good.
    InAppCriticalSection = false;
    if (OnGetAutoBrightnessSensor() != 0)
        StartQuelpixThread();
    StartAutoPowerTimer();
    StartAutoDemoTimer();
}

// ---- 3D viewing limit (slot 2) and continual 3D (slot 5) ----------------------------

void Wrapper::Start3DLockTimer()
{
    const int32_t minutes = TimerChoiceMinutes(OnGetThreeD_EnableTimer());
    Kit::Trace("Set 3D lock time", minutes);
    SetApplicationTimer(APPTIMER_ID_3D, minutes,
                        Kit::LinkTo(this, &Wrapper::OnGetRemain3DTime, &Wrapper::OnSetRemain3DTime));
    Stop3DContinualTimer();
}

void Wrapper::Stop3DLockTimer()
{
    Kit::Trace("Stop 3D lock time");
    SetApplicationTimer(APPTIMER_ID_3D, 0, {});
}

void Wrapper::Clear3DLockTimer()
{
    Stop3DLockTimer();
    Accumulated3DTime = 0;
    Remain3DTime = 0;
}

void Wrapper::Start3DContinualTimer()
{
    if (OnGetThreeD_EnableTimer() == 0)
        return;
    Kit::Trace("Set 3D continual timer", Continual3DMinutes);
    SetApplicationTimer(APPTIMER_ID_CONTINUAL_3D, Continual3DMinutes,
                        Kit::LinkTo(this, &Wrapper::OnGetRemain3DContinualTime, &Wrapper::OnSetRemain3DContinualTime));
}

void Wrapper::Stop3DContinualTimer()
{
    Kit::Trace("Stop 3D continual timer");
    SetApplicationTimer(APPTIMER_ID_CONTINUAL_3D, 0, {});
}

void Wrapper::OnSetRemain3DTime(int32_t minutes)
{
    Kit::Trace("Remain 3D Time", minutes);
    Remain3DTime = minutes;
    if (minutes != 0)
        return;
    Accumulated3DTime += GetApplicationTimer(APPTIMER_ID_3D);
    if (!Setup3D::Is3DDisplay(Setup3D->State))
        return;
    // Asks whether to go on in 3D: in front of a movie or photo player at
    // once, else as soon as the screen allows.
    const Kit::Class* dialog = Kit::FindClass(ConfirmDialogClass);
    if (!dialog)
        Kit::Trace("Remain 3D Time: no class", ConfirmDialogClass);
    auto* state = Kit::New<SubSystem::State>(
        dialog, Kit::New<UserRefInt>(ConfirmType3DTimerExpire, Constants::MSG_FROM_MENUSYSTEM));
    SendToNonMenuSystem(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state), IsPlayerOpen());
}

void Wrapper::OnSetRemain3DContinualTime(int32_t minutes)
{
    Kit::Trace("Remain 3D Continual Time", minutes);
    Remain3DContinualTime = minutes;
    // Fifteen minutes out of 3D reset the viewing limit.
    if (minutes == 0 && !Setup3D::Is3DDisplay(Setup3D->State))
        Clear3DLockTimer();
}

// ---- Inactivity shutdown (slot 4) ----------------------------------------------------

void Wrapper::StopOnTimerShutdownTimer()
{
    SetApplicationTimer(APPTIMER_ID_TIMER_WAKEUP, 0, {});
}

void Wrapper::OnSetThreeD_EnableTimer(int32_t value)
{
    WriteKey(ThreeD_EnableTimer, "ThreeD_EnableTimer", value);
    // The minutes already watched of a running limit are kept.
    if (Remain3DTime != 0) {
        const int32_t started = GetApplicationTimer(APPTIMER_ID_3D);
        if (Remain3DTime < started)
            Accumulated3DTime += started - Remain3DTime;
    }
    Start3DLockTimer();
    if (value == 0)
        Accumulated3DTime = 0;
}

}  // namespace RuziRiv
