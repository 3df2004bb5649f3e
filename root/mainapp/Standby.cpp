/*
 * Switches the set between its dark state, first-time setup and normal viewing. ActiveApp and
 * InitialSetup hold that state: while both are null the set is dark, and a wakeup opens one of
 * them depending on the stored setup step. Events and agent messages come in through HandleEvent
 * and HandleMessage and end in wakeup, RequestStandby or one of the reset paths. Each way down
 * runs ClearApp, which closes the screens and nulls both pointers, before the middleware is told
 * to stand by. Factory reset and setup restart also rewrite the setup step, so that the next
 * wakeup opens setup again.
 */
#include "root/mainapp/Standby.h"

#include "channels/initialsetup/InitialSetup.h"
#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/events/UserEvents.h"
#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "root/mainapp/ActiveApp.h"

namespace MainApp {

namespace {

constexpr const char* SetupStepKey = "SetupStep";
// LeaveDarkState tests for equality with this value, so any other stored step, such as 1 or 8,
// opens setup instead of normal TV.
constexpr int32_t SetupDoneStep = 9;
constexpr int32_t SetupFirstStep = 1;

using MainApp::Settings;

// Both tuners, 0 and 1, must be live. One tuner in another state is enough to make RequestStandby
// ask the viewer first.
bool TunersInLiveTV()
{
    return Settings().GetLiveTVState(0) == RuziRiv::LiveTVState::Live &&
           Settings().GetLiveTVState(1) == RuziRiv::LiveTVState::Live;
}

void PictureInPictureOff()
{
    RuziRiv::Wrapper* settings = &Settings();
    if (settings->GetPIPState() != 0)
        settings->SetPIP(0);
}

void ClearAllMessage()
{
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

}  // namespace

void Standby::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    KeyRoutingGroup::Initialize(parameter);
    // The screen size is only the fallback for a missing parent; otherwise the parent's size is
    // used.
    Kit::Point size {Core::Root::ScreenWidth, Core::Root::ScreenHeight};
    if (Core::Group* parent = OnGetParent())
        size = parent->OnGetSize();
    OnSetBounds({0, 0, size.X, size.Y});
    // From here on HandleMessage can be called, until Close takes the registration back.
    MainApp::MessageAgent.Get()->Register(this);
}

void Standby::Close()
{
    MainApp::MessageAgent.Get()->UnRegister(this);
    KeyRoutingGroup::Close();
}

Kit::XObject* Standby::HandleEvent(Core::Event* event)
{
    if (auto* wake = Kit::Cast<Events::VELK_EVENT_WAKEUP>(event)) {
        wakeup(wake->Reason);
        return this;
    }
    if (auto* request = Kit::Cast<Events::VELK_EVENT_STANDBY>(event)) {
        Kit::Trace("**** Standby event received by standby machine");
        // Going to standby makes the middleware report it: in the dark state
        // the steps have run already and are not run a second time.
        if (ActiveApp || InitialSetup)
            RequestStandby(request->Reason);
        return this;
    }
    // A power key that did not pass through the root's power-key rule takes
    // the same way as a standby request, so that a recording is never cut
    // without the viewer being asked.
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Only the press counts. The release goes on to the base class, so one push of the key makes
    // one request.
    if (key && key->Down && key->Code == Core::KEY_POWER) {
        RequestStandby(StandbyReasonPower);
        return this;
    }
    if (Kit::IsExactly<Events::VELK_EVENT_FACTORY_RESET>(event)) {
        Kit::Trace("Active App receive the factory reset Event");
        ResetFactory();
        return this;
    }
    // Status that screens opened later still need.
    if (Kit::IsExactly<Events::VELK_EVENT_RATING_REGION_UPDATED>(event) ||
        Kit::IsExactly<Events::VELK_EVENT_CHANNEL_ACQUIRED>(event) ||
        Kit::IsExactly<Events::VELK_EVENT_SOURCE_ACQUIRED>(event)) {
        Kit::Trace(" Insert event class", event, "to EventAgent in Standby");
        MainApp::EventAgent.Get()->InsertEvent(event);
        return this;
    }
    return KeyRoutingGroup::HandleEvent(event);
}

// A null message is ignored. A cached event is unpacked from Data and sent through HandleEvent, so
// it takes the same way as one that arrives directly.
void Standby::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    if (message->Id == Constants::MSG_RESTART_INITIAL_SETUP) {
        RestartInitialSetup();
    } else if (message->Id == Constants::MSG_EVENT_CACHED) {
        if (auto* event = Kit::Cast<Core::Event>(message->Data.Get()))
            HandleEvent(event);
    }
}

// Works in two steps: the switch applies what is particular to the reason, then the state decides
// whether anything has to be opened. Flags such as force-on and aging mode are therefore set
// before the application or setup is created.
void Standby::wakeup(int32_t reason)
{
    switch (reason) {
    case WakeupReasonPower:
        Kit::Trace("**** wake up reason power");
        break;
    case WakeupReasonTimer: {
        Kit::Trace("**** wake up reason timer");
        auto* timerWakeup = Kit::New<Events::USER_EVENT_TIMER_WAKEUP>();
        // Tells whether normal TV was already running: 1 with ActiveApp open, 0 from the dark
        // state and also during first-time setup.
        timerWakeup->AlreadyAwake = ActiveApp ? 1 : 0;
        MainApp::EventAgent.Get()->InsertEvent(timerWakeup);
        break;
    }
    case WakeupReasonForceOn:
        Kit::Trace("**** wake up reason force on");
        Settings().OnSetTVForceOn(true);
        break;
    case WakeupReasonDevice:
        Kit::Trace("**** wake up reason device");
        break;
    case WakeupReasonAgingMode:
        Kit::Trace("**** wake up reason aging mode");
        ClearAllMessage();
        MainApp::WidgetManager.Get()->CloseLayers(-1);
        Settings().OnSetTVAgingMode(1);
        break;
    default:
        Kit::Trace("**** Unknown reason to wakeup");
        break;
    }

    if (!ActiveApp && !InitialSetup) {
        LeaveDarkState();
        return;
    }
    Kit::Trace("*** System is already in wakeup state.");
    // The timer event was only queued above. With a screen already open nothing is created that
    // could fetch it, so the queue is worked through here.
    if (reason == WakeupReasonTimer)
        MainApp::EventAgent.Get()->ProcessEvents();
}

void Standby::LeaveDarkState()
{
    if (MainApp::PersistentData.Get()->GetInteger(SetupStepKey) == SetupDoneStep)
        EnterNormalTVState();
    else
        EnterInitialSetupState();
}

// Goes to standby directly, without the tuner check and the warning of RequestStandby.
void Standby::SleepStandby(Kit::XObject*)
{
    standby(5);
}

// Stands by at once only if both tuners are live. With tuner 0 live and tuner 1 not, for example,
// the set stays on and NonMenuSystem gets the recording warning instead.
void Standby::RequestStandby(int32_t reason)
{
    if (TunersInLiveTV()) {
        standby(reason);
        return;
    }
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_RECORD_SLEEP_WARNING),
                                          &NonMenuSystem::NonMenuSystem::ClassOf());
}

// The reason only selects the trace text; every value, unknown ones included, runs the same steps
// below.
void Standby::standby(int32_t reason)
{
    switch (reason) {
    case 1:
        Kit::Trace("**** standby reason power");
        break;
    case 2:
        Kit::Trace("**** standby reason timer");
        break;
    case 3:
        Kit::Trace("**** standby reason force on");
        break;
    case 4:
        Kit::Trace("**** standby reason DPMS");
        break;
    case 5:
        Kit::Trace("**** standby reason SleepTimer");
        break;
    case 6:
        Kit::Trace("**** standby reason Not Signal Timer Expired");
        break;
    case 7:
        Kit::Trace("Force Power Down immediately");
        break;
    default:
        Kit::Trace("**** unknown reason to standby");
        break;
    }
    RuziRiv::Wrapper* settings = &Settings();
    settings->StopQuelpixThread();
    Settings().EnterAppCriticalSection(false);
    settings->FactoryMode = RuziRiv::FactoryModeKind::Off;
    // Must come before the middleware call: with both pointers null, the standby event that the
    // middleware reports back is ignored by HandleEvent.
    ClearApp();
    settings->Standby(0, 0);
}

// Leaves the dark state behind, with both pointers null. A repeated call, as when a factory reset
// ends in standby, finds no application left to close.
void Standby::ClearApp()
{
    Kit::NoCollection holding;
    ClearAllMessage();
    MainApp::WidgetManager.Get()->CloseLayers(-1);
    if (ActiveApp) {
        ActiveApp->Close();
        ActiveApp = nullptr;
    }
    if (InitialSetup) {
        InitialSetup->Close();
        InitialSetup = nullptr;
    }
}

// Reached from LeaveDarkState and, through the OnCompleteSetup slot, from a finished setup. The
// notified status tells them apart: 2 when setup was open and is closed here, 0 when it was not.
void Standby::EnterNormalTVState(Kit::XObject*)
{
    Kit::NoCollection holding;
    if (InitialSetup) {
        InitialSetup->Close();
        InitialSetup = nullptr;
        Settings().NotifySetupStatus(2);
    } else {
        Settings().NotifySetupStatus(0);
    }

    auto* app = Kit::New<MainApp::ActiveApp>();
    // Stored before Initialize and Open, so code running during those calls already sees the set
    // as awake.
    ActiveApp = app;
    app->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    app->Open();
    OnSetFocus(app);

    // The media service layer starts with the home-network mode the settings
    // ask for; DLNA is then switched as stored.
    RuziRiv::Wrapper* settings = &Settings();
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // The renderer role needs both the media layer's configuration and the user setting; either
    // one missing turns it off.
    const bool renderer = media->IsDmrConfiged() && settings->OnGetMediaRenderer() == 1;
    const bool access = settings->OnGetDMC_AccessControl() == 1;
    media->DorvInitialize(true, renderer, access);
    media->Initialize(GetRoot());
    settings->OnSetEnableDlna(settings->OnGetEnableDlna());
}

void Standby::EnterInitialSetupState()
{
    Kit::NoCollection holding;
    Settings().NotifySetupStatus(1);
    auto* setup = Kit::New<MainApp::InitialSetup>();
    InitialSetup = setup;
    setup->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // Connected before Open, so that a completion signalled early is not lost.
    setup->OnCompleteSetup = Kit::SlotOf(this, &Standby::EnterNormalTVState);
    setup->Open();
    OnSetFocus(setup);
    Settings().DisplayNoChannel();
}

// First half of the reset: closes the screens, shows the wait bar and leaves the work to
// DoResetFactory, which runs when idle.
void Standby::ResetFactory()
{
    Kit::NoCollection holding;
    Kit::Trace("Reset Factory");
    ClearApp();
    // A reset asked for twice before it ran shows one bar.
    if (ResetMessageBar)
        ResetMessageBar->Close();

    auto* bar = Kit::New<NonMenuSystem::DirectMessageBar>();
    bar->OnSetMessageType(PleaseWaitMessageType);
    bar->Initialize(nullptr);
    bar->OnSetParent(this);
    NonMenuSystem::WidgetClass::PlaceWidget(bar);
    bar->Open();
    // Kept so that DoResetFactory, or a second reset request, can close the bar.
    ResetMessageBar = bar;

    // The reset starts only once the bar is on screen.
    Kit::IdleSignal(Kit::SlotOf(this, &Standby::DoResetFactory), this);
}

void Standby::DoResetFactory(Kit::XObject*)
{
    PictureInPictureOff();
    Settings().ResetAll();
    // Written after ResetAll, so the step is 1 whatever the reset did to it. At the next wakeup 1
    // differs from 9 and setup opens.
    MainApp::PersistentData.Get()->PutInteger(SetupStepKey, SetupFirstStep);
    if (ResetMessageBar) {
        ResetMessageBar->Close();
        ResetMessageBar = nullptr;
    }
    // Calls standby directly, so no recording warning can hold up the end of the reset.
    standby(StandbyReasonForcePowerDown);
}

void Standby::RestartInitialSetup()
{
    Kit::Trace("Restart InitialSetup");
    // Needed for the wakeup below: with a screen still open, wakeup would only trace that the
    // system is awake and open nothing.
    ClearApp();
    Settings().EnterAppCriticalSection(false);
    PictureInPictureOff();
    // Has to precede wakeup, which reads this step through LeaveDarkState to choose setup over
    // normal TV.
    MainApp::PersistentData.Get()->PutInteger(SetupStepKey, SetupFirstStep);
    wakeup(WakeupReasonPower);
}

}  // namespace MainApp
