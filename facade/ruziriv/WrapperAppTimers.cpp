// The settings object's minute counters on the facade's application-timer
// slots: each slot writes the remaining minutes into its property once a
// minute, and the property's setter acts on particular values.

#include "facade/ruziriv/Wrapper.h"

#include "core/agent/MessageAgent.h"
#include "core/events/UserEvents.h"
#include "core/structures/Message.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/winids/WinIDs.h"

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

}  // namespace

// ---- Messages to the non-menu system -------------------------------------------

void Wrapper::SendToNonMenuSystem(Structures::Message* message, bool atOnce)
{
    const Kit::Class* nonMenu = &NonMenuSystem::NonMenuSystem::ClassOf();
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

// ---- Sleep timer ----------------------------------------------------------------------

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

}  // namespace RuziRiv
