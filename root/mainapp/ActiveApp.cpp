/*
 * Holds the menu, non-menu and factory subsystems together and decides which of them gets an
 * event, or deals with it itself. HandleEvent() is the way in: acquired signals and the aging mode
 * come first, then the routed subsystems through MapEventHandler(), then the test-reset key, the
 * table of status events and last the base class. Events that may have to wait for the screen go
 * into the event agent, while messages to the forms go through MessageAgent. Initialize() fills
 * the form classes before it opens the subsystems and registers for messages near its end; Close()
 * takes both back. Most handlers share their state through the one settings object.
 */
#include "root/mainapp/ActiveApp.h"

#include "channels/guide/FullEPGDialog.h"
#include "channels/guide/MiniGuideDialog.h"
#include "channels/parentallocks/ChannelLockEnterPin.h"
#include "channels/parentallocks/TempUnlock.h"
#include "channels/tuning/AutoTuningConfirmDialog.h"
#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/primitives/ScreenCheck.h"
#include "core/structures/HistoryInfo.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/EventRoutes.h"
#include "core/subsystem/KeyRoles.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/Root.h"
#include "media/player/MediaDeviceSelectDialog.h"
#include "media/player/MediaListViews.h"
#include "media/player/MediaPlayerDialogs.h"
#include "media/players/MusicMoviePlayers.h"
#include "media/players/PhotoSingleView.h"
#include "menus/classic/ClassicLocksMenus.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/classic/ClassicRecordMenus.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "menus/picture/ColorCalibrationMenus.h"
#include "menus/picture/PictureMenus.h"
#include "menus/setup/ParentalLocksMenu.h"
#include "menus/setup/PreferencesMenu.h"
#include "menus/setup/SetupMenu.h"
#include "menus/threed/ThreeDChoosers.h"
#include "menus/threed/ThreeDMenu.h"
#include "menus/threed/ThreeDNotices.h"
#include "menus/threed/ThreeDStart.h"
#include "nonmenu/browser/ChBrowserDialog.h"
#include "nonmenu/input/ExternalInputDialog.h"
#include "nonmenu/options/OptionDialogWithCaption.h"
#include "nonmenu/quick/QuickMenu.h"
#include "nonmenu/system/AmplifierMuteBar.h"
#include "nonmenu/system/AmplifierVolumeBar.h"
#include "nonmenu/system/CommonMuteBar.h"
#include "nonmenu/system/CommonVolumeBar.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/ScreenSaverWindow.h"
#include "nonmenu/system/SleepTimerDialog.h"
#include "nonmenu/update/CheckingMessage.h"
#include "nonmenu/update/UpdatingDialog.h"
#include "recording/dialogs/ScheduledRecordDialog.h"
#include "recording/record/RecordOptionsDialog.h"
#include "recording/record/RecordStatusDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimeshiftStatusDialog.h"
#include "root/mainapp/Root.h"
#include "root/mainapp/Standby.h"

namespace MainApp {

namespace {

// The service kind of a channel that carries sound but no picture.
constexpr int32_t AudioOnlyService = 2;

using MainApp::Settings;

// Dereferences without a check, so the event agent has to exist before the first event arrives.
RuziRiv::EventAgent& Agent()
{
    return *MainApp::EventAgent.Get();
}

// The menu language of a register-table language text, or -1.
int32_t MenuLanguageOf(const Kit::String& text)
{
    // Any text other than these three, an empty one included, ends at -1, which
    // HandleLanguageChange() takes as "leave the language as it is".
    if (text == Kit::String("fre"))
        return 2;
    if (text == Kit::String("spa"))
        return 1;
    if (text == Kit::String("eng"))
        return 0;
    return -1;
}

// Opens a subsystem into the group and keeps it in its field.
template <class System>
void OpenSubSystem(Kit::Ref<System>& field, const Kit::Class* subsystemClass, Core::Group* group,
                   SubSystem::EventRouter* router)
{
    // The class picks its own field: InitSubSystem() offers the same class to all three, and a
    // field whose type it does not derive from turns it away here. A field already filled is left
    // alone, so a second call opens nothing twice.
    if (field || !subsystemClass->IsA(System::ClassOf()))
        return;
    auto* system = Kit::Cast<System>(subsystemClass->New());
    if (!system)
        return;
    // The field is filled before Initialize() and Open(), so that an event arriving while the
    // subsystem opens already finds it through SystemOf(). The router is set before both for the
    // same reason.
    field = system;
    system->OnSetRouter(router);
    system->Initialize(Kit::New<Primitives::KeyRoutingParameter>(group));
    system->Open();
}

template <class System>
void CloseSubSystem(Kit::Ref<System>& field)
{
    // The field keeps its reference until Close() has returned, so the subsystem cannot go away
    // while it is closing. An empty field makes this a no-op.
    if (System* system = field) {
        system->Close();
        field = nullptr;
    }
}

}  // namespace

// Enters each form's class object under its Form key, so that a form can be opened by key without
// its header; the includes of all those modules are gathered here instead. Each ActiveApp that is
// initialised runs it again and writes the same entries. A new form needs its line here as well as
// its key.
void FillNonMenuFormClasses()
{
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MenuSystem, &::MenuSystem::MenuSystem::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::OrvelDCRMenu, &::MenuSystem::OrvelDCRMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::BaseColorAdjustmentMenu,
                                  &::MenuSystem::BaseColorAdjustmentMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::AutoBrightnessSensorMenu,
                                  &::MenuSystem::AutoBrightnessSensorMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::SetupMenu, &::MenuSystem::SetupMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::PreferencesMenu, &::MenuSystem::PreferencesMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ParentalLocksMenu,
                                  &::MenuSystem::ParentalLocksMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::PINSettingMenu, &::MenuSystem::PINSettingMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ThreeDMenu, &::ThreeD::ThreeDMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::Start3DWizard, &::ThreeD::Start3DWizard::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ThreeDDisplayMode, &::ThreeD::DisplayMode::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ThreeDSelectModeFlag, &::ThreeD::SelectMode_Flag::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ThreeDPinMenu, &::ThreeD::ThreeDPinMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ThreeDSafetyMenu, &::ThreeD::ThreeDSafetyMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MainAppRoot, &MainApp::Root::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::QuickMenu, &::QuickMenu::QuickMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::AutoTuningConfirmDialog,
                                  &::Channels::AutoTuningConfirmDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::CommonVolumeBar, &::NonMenuSystem::CommonVolumeBar::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::CommonMuteBar, &::NonMenuSystem::CommonMuteBar::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::AmplifierVolumeBar,
                                  &::NonMenuSystem::AmplifierVolumeBar::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::AmplifierMuteBar,
                                  &::NonMenuSystem::AmplifierMuteBar::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::SleepTimerDialog,
                                  &::NonMenuSystem::SleepTimerDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ScreenSaverWindow,
                                  &::NonMenuSystem::ScreenSaverWindow::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::OptionDialogWithCaption,
                                  &::NonMenuSystem::OptionDialogWithCaption::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::EnterPinDialog, &::NonMenuSystem::EnterPinDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MainAppStandby, &MainApp::Standby::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::CheckingMessage, &::Update::CheckingMessage::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::UpdatingDialog, &::Update::UpdatingDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ExternalInputDialog,
                                  &::NonMenuSystem::ExternalInputDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ChBrowserDialog, &::NonMenuSystem::ChBrowserDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::RecordOptionsDialog,
                                  &::Record::RecordOptionsDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::RecordTimerDialog, &::Record::RecordTimerDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ScheduledRecordDialog,
                                  &::Record::ScheduledRecordDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::TimeshiftStatusDialog,
                                  &::Record::TimeshiftStatusDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::USBDiskFormatDialog,
                                  &::Record::USBDiskFormatDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ClassicMainMenu, &::MenuSystem::ClassicMainMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ClassicLocksMenu, &::MenuSystem::ClassicLocksMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ClassicSettingsMenu,
                                  &::MenuSystem::ClassicSettingsMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ClassicInputMenu, &::MenuSystem::ClassicInputMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ClassicRecordMenu,
                                  &::MenuSystem::ClassicRecordMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ClassicScheduleRecordMenu,
                                  &::MenuSystem::ClassicScheduleRecordMenu::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::FullEPGDialog, &::Channels::FullEPGDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MiniGuideDialog, &::Channels::MiniGuideDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::ChannelLockEnterPin,
                                  &::ParentalLocks::ChannelLockEnterPin::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::TempUnlock, &::ParentalLocks::TempUnlock::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MediaDeviceSelectDialog,
                                  &::MediaPlayer::MediaDeviceSelectDialog::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MediaPlayerOpenConfirmDialog,
                                  &::MediaPlayer::MediaPlayerOpenConfirmDialog::ClassOf());
    // The renderer's players, opened when a controller pushes a picture,
    // music or a video.
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::PhotoSingleViewDMR,
                                  &::MediaPlayer::PhotoSingleViewDMR::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MusicFullScreenPlayDMR,
                                  &::MediaPlayer::MusicFullScreenPlayDMR::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MovieFullScreenPlayDMR,
                                  &::MediaPlayer::MovieFullScreenPlayDMR::ClassOf());
    ::NonMenuSystem::SetFormClass(::NonMenuSystem::Form::MovieListView, &::MediaPlayer::MovieListView::ClassOf());
}

void ActiveApp::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Stays in scope to the end of the function, so it also covers the opening of the three
    // subsystems.
    Kit::NoCollection holding;
    KeyRoutingGroup::Initialize(parameter);
    // Takes over the parent's size but not its position: the group starts at 0,0 within the
    // parent. This comes before the subsystems open, so that they find the group at its full size.
    if (Core::Group* parent = OnGetParent())
        OnSetBounds({0, 0, parent->OnGetBounds().Width(), parent->OnGetBounds().Height()});

    // Comes first, so that a form asked for while a subsystem opens is already in the table.
    FillNonMenuFormClasses();
    // Opening the non-menu subsystem first would leave the menus, added later, above it; the
    // restacking below turns that order round.
    InitSubSystem(&::NonMenuSystem::NonMenuSystem::ClassOf());
    InitSubSystem(&::MenuSystem::MenuSystem::ClassOf());
    InitSubSystem(&::FactorySystem::FactorySystem::ClassOf());
    // The non-menu forms' layers (E to H) lie above the menus' (A to C), and
    // the layer rule orders forms only within their subsystem: the non-menu
    // subsystem is drawn over the menu subsystem, so that a message bar or a
    // volume bar opened over a menu is read whole.
    if (MenuSystem && NonMenuSystem)
        Restack(MenuSystem, IndexOfChild(NonMenuSystem));
    // The standby machine is the key-routing parent: this group is not
    // added to it (its owner) until it opens.
    if (auto* standby = Kit::Cast<MainApp::Standby>(OnGetParent()); standby && NonMenuSystem)
        NonMenuSystem->OnSleepStandby = Kit::SlotOf(standby, &MainApp::Standby::SleepStandby);

    // Status events kept while no screen could show them reach the new ones.
    Kit::PostSignal(Kit::SlotOf(this, &ActiveApp::ProcessKeptEvents), this);

    RuziRiv::Wrapper& s = Settings();
    // Sends the stored language through the setter once more, for what the setter does and not for
    // a new value.
    s.SetMenuLanguage(s.GetMenuLanguage());
    // Changes of both keys are asked for, because HandleLanguageChange() acts on either, though it
    // reads only the second.
    s.RegisterTableChangeNotify("LANGUAGE_1", true);
    s.RegisterTableChangeNotify("LANGUAGE_2", true);
    s.OnSetSleepIndex(0);
    s.RefreshActiveAppStatus();

    // From here on HandleMessage() can be called, so this waits until the subsystems are open.
    MessageAgent.Get()->Register(this);
    RecordCurrentInput();
}

void ActiveApp::InitSubSystem(const Kit::Class* subsystemClass)
{
    if (!subsystemClass)
        return;
    // `this` is passed twice, as the group the subsystem belongs to and as the router it can turn
    // to.
    OpenSubSystem(NonMenuSystem, subsystemClass, this, this);
    OpenSubSystem(MenuSystem, subsystemClass, this, this);
    OpenSubSystem(FactorySystem, subsystemClass, this, this);
}

void ActiveApp::Close()
{
    // The subsystems close while the group itself is still open. The message registration goes
    // last, so until then this object can still be sent messages by closing forms.
    CloseSubSystem(MenuSystem);
    CloseSubSystem(NonMenuSystem);
    CloseSubSystem(FactorySystem);
    KeyRoutingGroup::Close();
    MessageAgent.Get()->UnRegister(this);
}

void ActiveApp::HandleMessage(Structures::Message* message)
{
    // ClearAll() sends this same message, so a test reset or a change of the aging mode is meant
    // to start the demo timer afresh too. A null message and other ids are ignored.
    if (message && message->Id == Constants::MSG_CLEAR_ALL)
        Settings().StartAutoDemoTimer();
}

SubSystem::SubSystemClass* ActiveApp::SystemOf(Subsystem way) const
{
    // There is no default case, so a compiler can warn about a Subsystem value that is not
    // handled. Null means either no subsystem or one that is not open, and callers need only the
    // one check.
    switch (way) {
    case Subsystem::Menu:
        return MenuSystem;
    case Subsystem::NonMenu:
        return NonMenuSystem;
    case Subsystem::Factory:
        return FactorySystem;
    case Subsystem::None:
        break;
    }
    return nullptr;
}

bool ActiveApp::RoutesTo(Core::Event* event, const SubSystem::SubSystemClass& system) const
{
    // First and second choice count alike here; only MapEventHandler() cares about their order. A
    // way that is not open gives null, which cannot equal the address of a real subsystem.
    const Route route = EventRoute(event);
    return &system == SystemOf(route.First) || &system == SystemOf(route.Second);
}

Kit::XObject* ActiveApp::MapEventHandler(Core::Event* event)
{
    // At most two subsystems are asked, in the order of the route. The second sees the event only
    // when the first is not open or returned no handler: with Menu first and NonMenu second, a key
    // taken by a menu does not reach the non-menu forms.
    const Route route = EventRoute(event);
    for (Subsystem way : {route.First, route.Second}) {
        SubSystem::SubSystemClass* system = SystemOf(way);
        if (!system)
            continue;
        // A key moves the focus to the subsystem that took it; any other
        // event only when it opened a form there that took the focus (a
        // record flag shown over a menu leaves the menu its keys).
        Core::View* focused = system->OnGetFocus();
        // The old focus had to be read before this call, since dispatching may open a form that
        // moves it. Comparing the two afterwards is how such an opening is noticed; a focus that
        // was merely lost does not count.
        if (Kit::XObject* handler = system->DispatchEvent(event)) {
            if (Kit::Cast<Core::KeyEvent>(event) || (system->OnGetFocus() && system->OnGetFocus() != focused)) {
                // The group's focus moves first, because KeepKeysWithTopForm() compares against it
                // and may move it once more.
                OnSetFocus(system);
                KeepKeysWithTopForm();
            }
            return handler;
        }
    }
    return nullptr;
}

void ActiveApp::KeepKeysWithTopForm()
{
    // A key that the top form passed on may be taken by a subsystem whose
    // forms lie under it (OK under a trick-play banner opens a menu page
    // beneath the banner): the keys stay with the form on top, as the viewer
    // sees it, until it closes.
    Primitives::KeyRoutingForm* top = Primitives::KeyForm(GetRoot());
    // With no form on screen there is nothing to hold the keys, and the focus stays where the
    // event put it.
    if (!top)
        return;
    for (Subsystem way : {Subsystem::Menu, Subsystem::NonMenu, Subsystem::Factory}) {
        SubSystem::SubSystemClass* other = SystemOf(way);
        // The focused subsystem is skipped, as a top form of its own needs no correction. If a key
        // has just moved the focus to the menus while the top form belongs to the non-menu
        // subsystem, Menu is passed over, NonMenu matches, and the focus goes back to it.
        if (other && other != OnGetFocus() && top->OnGetOwner() == other) {
            // The inner focus is set before the outer one, so that the subsystem already points at
            // the top form when it becomes the group's focus.
            other->OnSetFocus(top);
            OnSetFocus(other);
            return;
        }
    }
}

bool ActiveApp::InAgingMode()
{
    // Reads the live value, which HandleAgingMode() sets; any value but 0 counts as aging.
    return Settings().TVAgingMode != 0;
}

Kit::XObject* ActiveApp::HandleEvent(Core::Event* event)
{
    if (!event)
        return nullptr;
    // Both tests are exact, so a subclass of these events takes the ordinary route below.
    if (Kit::IsExactly<Events::VELK_EVENT_SOURCE_ACQUIRED>(event) ||
        Kit::IsExactly<Events::VELK_EVENT_CHANNEL_ACQUIRED>(event))
        return HandleAcquired(event);
    // Has to stand before the aging check: behind it, the request that ends the aging mode would
    // be swallowed like any other event and the mode could not be left this way.
    if (Kit::IsExactly<Events::VELK_EVENT_SET_AGINGMODE>(event))
        return HandleAgingMode(event);
    // The aging mode runs the panel alone: nothing else reaches the screens.
    if (InAgingMode())
        return this;

    // The subsystems come before the application's own rules, so an open form can take a status
    // event for itself.
    if (Kit::XObject* handler = MapEventHandler(event))
        return handler;

    // A key press that no subsystem took ends here, with null for every key but the test reset.
    // Key releases and other events go on to the status rules and the base class.
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down) {
        if (key->Code != SubSystem::KeyTestReset)
            return nullptr;
        Kit::Trace("Test Reset key was received");
        ClearAll();
        return this;
    }

    if (HandleStatusEvent(event))
        return this;
    return KeyRoutingGroup::HandleEvent(event);
}

namespace {

// The address of a static member is a constant expression, which is what lets the rule table below
// be constexpr.
template <class E>
constexpr const Kit::Class* Of = &E::KitClass_;

// What the application does with a status event no subsystem took. An exact
// rule matches only its own class; the others also match subclasses. A
// handler answers whether it took the event.
struct StatusRule {
    const Kit::Class* Class;
    bool Exact;
    // A pointer to member, called on the ActiveApp that got the event; handlers therefore share
    // one signature even where they ignore the event.
    bool (ActiveApp::*Handle)(Core::Event* event);
};

}  // namespace

bool ActiveApp::HandleStatusEvent(Core::Event* event)
{
    // The first rule that matches decides, so a rule marked false has to stand below any exact
    // rule for one of its subclasses, or it would take that subclass's events first.
    static constexpr StatusRule kStatusRules[] = {
        {Of<Events::VELK_EVENT_RATING_REGION_UPDATED>, true, &ActiveApp::KeepForEventAgent},
        {Of<Events::VELK_EVENT_TIMER_NOTIFY>, true, &ActiveApp::KeepForEventAgent},
        {Of<Events::VELK_EVENT_UBN_MEDIA_INSERTED>, true, &ActiveApp::KeepForEventAgent},
        {Of<Events::VELK_EVENT_EMERGENCY_ALERT>, false, &ActiveApp::HandleEmergencyAlert},
        {Of<Events::CEC_EVENT_NAME_UPDATED>, true, &ActiveApp::Swallow},
        {Of<Events::CEC_EVENT_UPDATE_STRING>, true, &ActiveApp::HandleCecOsdString},
        {Of<Events::VideoResolutionChangedEvent>, false, &ActiveApp::HandleResolutionChange},
        {Of<Events::CEC_EVENT_UPDATE_DECK_STATUS>, true, &ActiveApp::Swallow},
        {Of<Events::CEC_EVENT_UPDATE_FEATURES_STATUS>, true, &ActiveApp::Swallow},
        {Of<Events::CEC_EVENT_UPDATE_AUDIO_STATUS>, false, &ActiveApp::HandleCecAudioStatus},
        {Of<Events::NetworkTestResultsEvent>, true, &ActiveApp::HandleNetworkTestResults},
        {Of<Events::WlanConnectCompleteEvent>, true, &ActiveApp::Swallow},
        {Of<Events::WlanScanCompleteEvent>, true, &ActiveApp::Swallow},
        {Of<Events::VELK_EVENT_DPMS>, true, &ActiveApp::HandleDpms},
        {Of<Events::VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE>, true, &ActiveApp::HandleLanguageChange},
        {Of<Events::YahooNotifyEvent>, false, &ActiveApp::HandleWidgetEngineState},
        {Of<Events::VELK_EVENT_UPDATE_EXTERNAL_APP_STATUS>, true, &ActiveApp::HandleExternalAppStatus},
        {Of<Events::VELK_EVENT_TZ707_STATE>, false, &ActiveApp::HandleStreamingState},
        {Of<Events::NetworkInterfaceUpEvent>, false, &ActiveApp::HandleNetworkInterfaceUp},
        {Of<Events::NetworkInterfaceDownEvent>, true, &ActiveApp::Swallow},
        {Of<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>, true, &ActiveApp::HandleScanProgress},
    };

    // The answer of the matching rule is final, also when it is false: a resolution change to
    // anything but 6 ends the search here, and HandleEvent() then hands the event to the base
    // class.
    for (const StatusRule& rule : kStatusRules) {
        const bool matches = rule.Exact ? Kit::IsExactly(event, rule.Class) : Kit::IsA(event, rule.Class);
        if (matches)
            return (this->*rule.Handle)(event);
    }
    return false;
}

bool ActiveApp::Swallow(Core::Event*)
{
    // Nothing needs doing, but true keeps the event from going on to the base class.
    return true;
}

bool ActiveApp::KeepForEventAgent(Core::Event* event)
{
    Kit::Trace(" Insert event class", &event->GetClass(), "to EventAgent in ActiveApp");
    Agent().InsertEvent(event);
    // Run at once, so that the event is shown now if the screen allows it; HandleAcquired() posts
    // this step instead.
    Agent().ProcessEvents();
    return true;
}

bool ActiveApp::HandleEmergencyAlert(Core::Event* event)
{
    // The rule lets through only this class and its subclasses, so the cast gives an object and is
    // not checked. The other handlers of the table rely on the same.
    auto* alert = Kit::Cast<Events::VELK_EVENT_EMERGENCY_ALERT>(event);
    Kit::Trace("Alert event received, start = ", static_cast<int32_t>(alert->Start));
    // Redraws at the start of an alert as well as at its end, since both arrive as this event.
    Invalidate();
    return true;
}

bool ActiveApp::HandleCecOsdString(Core::Event*)
{
    Kit::Trace("APP received CEC Update OSD string event.");
    return true;
}

// Resolution 6 is taken here; every other change goes on to the subsystems.
bool ActiveApp::HandleResolutionChange(Core::Event* event)
{
    return Kit::Cast<Events::VideoResolutionChangedEvent>(event)->Resolution == 6;
}

bool ActiveApp::HandleCecAudioStatus(Core::Event* event)
{
    // The status is passed on as it came, without a check of its range.
    Settings().OnSetQuickSpeakerPreference(Kit::Cast<Events::CEC_EVENT_UPDATE_AUDIO_STATUS>(event)->Status);
    return true;
}

bool ActiveApp::HandleNetworkTestResults(Core::Event*)
{
    Kit::Trace(" SOME EVENT");
    return true;
}

bool ActiveApp::HandleWidgetEngineState(Core::Event* event)
{
    RuziRiv::Wrapper& s = Settings();
    s.RefreshActiveAppStatus();
    // 0 means that the engine no longer holds the screen; any other state counts as running.
    // FlashAppRunning changes before the step that follows it in each branch, so that step already
    // finds the new state.
    if (Kit::Cast<Events::YahooNotifyEvent>(event)->State == 0) {
        s.FlashAppRunning = false;
        s.ResumeSignalEvent();
    } else {
        s.FlashAppRunning = true;
        SendToNonMenu(Constants::MSG_CLEAR_MESSAGE);
    }
    return true;
}

bool ActiveApp::HandleStreamingState(Core::Event* event)
{
    RuziRiv::Wrapper& s = Settings();
    const int32_t state = Kit::Cast<Events::VELK_EVENT_TZ707_STATE>(event)->State;
    Kit::Trace("ActiveApp get TZ707 State", state);
    s.RefreshActiveAppStatus();
    // Only 1 counts as on. A message on screen is then cleared, and the signal messages come back
    // with any other state.
    if (state == 1) {
        s.StartAutoDemoTimer();
        SendToNonMenu(Constants::MSG_CLEAR_MESSAGE);
    } else {
        s.StopAutoDemoTimer();
        s.ResumeSignalEvent();
    }
    return true;
}

bool ActiveApp::HandleNetworkInterfaceUp(Core::Event* event)
{
    Kit::Trace(">>>>Try to shut down Dorv and restart it<<<<");
    Kit::Trace(">>>>ActiveApp: Network Interface Up<<<<", Kit::Cast<Events::NetworkInterfaceUpEvent>(event)->Interface);
    return true;
}

Kit::XObject* ActiveApp::HandleAcquired(Core::Event* event)
{
    RuziRiv::Wrapper& s = Settings();
    // This is the stored mode, not the live one that InAgingMode() reads. Without a store it
    // counts as 0.
    const int32_t agingMode = s.PersistentData ? s.PersistentData->GetInteger("AgingMode") : 0;
    auto* channel = Kit::Cast<Events::VELK_EVENT_CHANNEL_ACQUIRED>(event);
    auto* source = Kit::Cast<Events::VELK_EVENT_SOURCE_ACQUIRED>(event);
    // HandleEvent() admits just the two classes, so exactly one of the casts gives an object; when
    // channel is null, source is not.
    const int32_t status = channel ? channel->Status : source->Status;

    s.ProcessAgingMode(agingMode, status);
    if (s.OnGetAutoBrightnessSensor() != 0)
        s.StartQuelpixThread();
    // The two events have their own constants for success, so each status is compared with that of
    // its own class.
    const bool acquired = channel ? status == Events::VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK
                                  : status == Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
    if (acquired) {
        s.ForceApplyQuelpix();
        // A channel that carries no picture of its own counts as "no video".
        if (channel && s.GetCurrentChannelDetailInfo()->ServiceKind == AudioOnlyService)
            channel->Status = 3;
    } else if (s.IsFrozen) {
        // Without a signal a frozen picture is released.
        s.OnSetIsFrozen(false);
    }
    s.FlashAppRunning = false;
    Agent().InsertEvent(event);
    // Posted and not run here, so the agent works after this event has been dealt with.
    Agent().PostProcessEvents();
    if (channel)
        s.IsTuningChannel = false;
    return this;
}

Kit::XObject* ActiveApp::HandleAgingMode(Core::Event* event)
{
    RuziRiv::Wrapper& s = Settings();
    // HandleEvent() has checked for exactly this class, which is what makes the unchecked cast
    // valid.
    auto* request = static_cast<Events::VELK_EVENT_SET_AGINGMODE*>(event);
    int32_t mode = request->Mode;
    if (Agent().IsMainWindowSignalAcquired()) {
        // With a picture on screen the aging mode may only be switched off.
        if (mode != 0)
            return this;
        mode = 0;
    }
    s.OnSetTVAgingMode(mode);
    // Stored under the key that HandleAcquired() reads, so the mode can be handed to
    // ProcessAgingMode() again with a later signal. With a picture on screen only 0 gets this far.
    if (s.PersistentData)
        s.PersistentData->PutInteger("AgingMode", request->Mode);
    // Comes after the mode is set: from now on HandleEvent() keeps other events from the forms, so
    // they are asked to clear by message.
    ClearAll();
    return this;
}

bool ActiveApp::HandleDpms(Core::Event* event)
{
    RuziRiv::Wrapper& s = Settings();
    const int32_t state = static_cast<Events::VELK_EVENT_DPMS*>(event)->State;
    // True here means "taken, nothing done": the event must not go on to the base class when
    // powering down is ruled out.
    if (s.FactoryMode == RuziRiv::FactoryModeKind::Factory || s.InAppCriticalSection)
        return true;
    // Lets the warning state pass and the states from DpmsPowerDownState upwards; what lies
    // between or below is taken without effect.
    if (state != DpmsWarningState && state < DpmsPowerDownState)
        return true;
    // The setting holds a bit for each source, so one input can power down without a signal while
    // another stays on.
    if (!Wrapper::IsBitSet(s.OnGetNoSignalPowerDown(), s.GetCurrentSource(0)))
        return true;
    if (state == DpmsWarningState) {
        // The warning waits until the screen allows it.
        auto* message = Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr,
                                                      ::NonMenuSystem::DirectMsgTypeNoSignalTimer);
        message->Receiver = &::NonMenuSystem::NonMenuSystem::ClassOf();
        // The agent keeps events, not messages, so the message travels inside one. Its receiver is
        // set beforehand, because the agent gets no other hint of where it should go.
        auto* cached = Kit::New<Events::USER_EVENT_CACHED_MESSAGE>();
        cached->Message = message;
        Agent().InsertEvent(cached);
        Agent().ProcessEvents();
        return true;
    }
    auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
    standby->Reason = 6;
    // Goes in at the root and not at this group, as the standby machine is this group's parent and
    // would not see an event sent from here downwards. Without a root nothing is sent, yet the
    // event counts as taken.
    if (Core::Root* root = GetRoot())
        root->DispatchEvent(standby);
    return true;
}

bool ActiveApp::HandleLanguageChange(Core::Event* event)
{
    const Kit::String& key = static_cast<Events::VELK_EVENT_REPORT_REGISTER_TABLE_CHANGE*>(event)->Key;
    // Changes of other keys are taken and have no effect here.
    if (key != Kit::String("LANGUAGE_1") && key != Kit::String("LANGUAGE_2"))
        return true;
    // Whichever key changed, the menu language follows LANGUAGE_2.
    RuziRiv::Wrapper& s = Settings();
    const int32_t language = MenuLanguageOf(s.GetStringFromRegisterTable("LANGUAGE_2"));
    // Sets the language only when it is known and new. "spa" gives 1, so a menu at 0 switches; a
    // second notice with the same text changes nothing, and an unknown text keeps the current
    // language.
    if (language >= 0 && language != s.GetMenuLanguage())
        s.SetMenuLanguage(language);
    return true;
}

bool ActiveApp::HandleExternalAppStatus(Core::Event*)
{
    RuziRiv::Wrapper& s = Settings();
    s.RefreshActiveAppStatus();
    // Without a status for id 2 the remembered warning stays as it was.
    if (Structures::ActiveAppStatus* engine = s.GetNetAppStatusById(2)) {
        // The warning is remembered by the settings object, which outlives
        // this group: a warning still on after standby is not shown again.
        const bool warning = (engine->Flags & 0x20) != 0;
        // Only the step from off to on shows the message. Flags of 0x20 and then 0x21 show it
        // once; a report of 0x00 in between lets the next 0x20 show it again.
        if (warning && !s.YahooWarningShown)
            SendToNonMenu(Constants::MSG_SHOW_MESSAGE, ::NonMenuSystem::DirectMsgTypeYahooWarning);
        s.YahooWarningShown = warning;
    }
    // An active application gets the screen free of messages. When none is active, the demo start
    // is called off and the signal messages resume.
    if (s.GetActiveNetAppStatus()) {
        SendToNonMenu(Constants::MSG_CLEAR_MESSAGE);
    } else {
        s.OnSetStartDemo(false);
        s.ResumeSignalEvent();
    }
    return true;
}

bool ActiveApp::HandleScanProgress(Core::Event* event)
{
    auto* progress = static_cast<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS*>(event);
    RuziRiv::Wrapper& s = Settings();
    // Only a report of exactly one channel found while scanning 3 or 4 is of interest; the Count
    // test also makes index 0 below valid.
    if (progress->ScanWord3 != 1 || progress->Count != 1 || (progress->ScanChannel != 3 && progress->ScanChannel != 4))
        return true;
    if (s.OnGetInputLock() != 2)
        return true;
    // With the strictest input lock, the analogue channels 3-0 and 4-0 (where
    // game consoles and players come in) are locked as soon as they are found.
    Structures::VirtualChannel* found = progress->Channels.At(0);
    // The channel found is tested by its own number, which may differ from the one scanned: 3-0
    // and 4-0 are locked, 3-1 is not. An empty entry is passed over.
    if (found && (found->Major == 3 || found->Major == 4) && found->Minor == 0)
        s.SetChannelLock(found, true);
    return true;
}

void ActiveApp::RecordCurrentInput()
{
    RuziRiv::Wrapper& s = Settings();
    // Called at the end of Initialize(), so the history knows the input in use before the viewer
    // changes it.
    s.History->AddHistory(s.NewSourceHistory(s.GetCurrentSource(0)), false);
}

void ActiveApp::ProcessKeptEvents(Kit::XObject*)
{
    // Reached through the signal that Initialize() posts, so that kept events are handled once the
    // subsystems are open. The sender is of no interest.
    Agent().ProcessEvents();
}

void ActiveApp::SendToNonMenu(int32_t id, int32_t param)
{
    // Addressed by class and not through the NonMenuSystem field, so callers need not check
    // whether that subsystem is open.
    MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(id, nullptr, param),
                                 &::NonMenuSystem::NonMenuSystem::ClassOf());
}

void ActiveApp::ClearAll()
{
    // Names no receiver class, unlike SendToNonMenu(), because the message is not meant for one
    // subsystem alone.
    MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

}  // namespace MainApp
