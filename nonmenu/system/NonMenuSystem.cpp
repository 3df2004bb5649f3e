/*
 * Opens, refreshes and closes the widgets seen in normal viewing and feeds events to the code that
 * decides on them. The message bar, confirmation, banner, screen saver and quick menu are all
 * opened through ChangeState, which gets the form from the base class and finishes it when it is
 * one of this subsystem's own widgets. The waiting circle is instead a direct child, held in
 * Circle and tied to CircleTimer. Remembered state, such as the last announced source and channel
 * or the open screen saver, decides whether a repeated request shows anything. ClearAll reaches
 * every registered form, so methods that clear and open do it in that order.
 */
#include "nonmenu/system/NonMenuSystem.h"

#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/utility/WrapperUtility.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Root.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/HelpBar.h"
#include "nonmenu/system/InfoBanner.h"
#include "nonmenu/system/KeyRows.h"
#include "nonmenu/system/ScreenSaverWindow.h"
#include "nonmenu/system/WaitingCircle.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

// The waiting circle's corner: its right edge at x 940, its top at y 20.
constexpr int32_t CircleRight = 940;
constexpr int32_t CircleTop = 20;

}  // namespace

NonMenuSystem::NonMenuSystem()
{
    // Both timers are only configured here. A recording status restarts this one, and a timer
    // standby event restarts StandbyTimer.
    CircleTimer->OnSetBegin(CircleTimeOut);
    CircleTimer->OnSetPeriod(0);
    CircleTimer->OnTrigger = Kit::SlotOf(this, &NonMenuSystem::ClearWaitingCircle);
    StandbyTimer->OnSetBegin(StandbyTimeOut);
    StandbyTimer->OnSetPeriod(0);
    StandbyTimer->OnTrigger = Kit::SlotOf(this, &NonMenuSystem::TimerStandby);
}

void NonMenuSystem::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SubSystemClass::Initialize(parameter);
    OnSetBounds({0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight});
    // Registering comes last, so a dispatched message finds the base class initialised and the
    // bounds set.
    MainApp::MessageAgent.Get()->Register(this);
}

void NonMenuSystem::Close()
{
    SubSystemClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

Kit::XObject* NonMenuSystem::HandleEvent(Core::Event* event)
{
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Status events are tried before the routing check below, so they are acted on even when the
    // root did not route them here. Keys skip this step.
    if (!key && HandleStatusEvent(event))
        return this;
    // The root decides the route; an event that is not on it passes to
    // the forms as in any subsystem.
    if (!IsRouted(event))
        return SubSystemClass::HandleEvent(event);
    // A routed event that is neither a key nor a known status event ends here unhandled.
    if (!key)
        return nullptr;
    if (!key->Down)
        return nullptr;
    Kit::Trace("NonMenuSystem key", key->Code);
    if (!KeyEventNeedHandled(key->Code))
        return nullptr;
    return HandleKey(key) ? this : nullptr;
}

Primitives::KeyRoutingForm* NonMenuSystem::ChangeState(SubSystem::State* state)
{
    Kit::NoCollection holding;
    // A null state yields a null form and so no widget, which is why state->Data can be read below
    // without a check of its own.
    Primitives::KeyRoutingForm* form = SubSystemClass::ChangeState(state);
    // A form of this subsystem that is no widget is neither set up nor opened.
    auto* widget = IsOwnForm(form) ? Kit::Cast<WidgetClass>(form) : nullptr;
    if (widget) {
        // The back pointer is set before OpenForm, because opening runs the widget's Initialize.
        widget->OnSetNonMenuSystem(this);
        OpenForm(widget, state->Data);
    }
    return form;
}

void NonMenuSystem::PlaceForm(Primitives::KeyRoutingForm* form)
{
    WidgetClass::PlaceWidget(Kit::Cast<WidgetClass>(form));
}

Primitives::KeyRoutingForm* NonMenuSystem::ShowMessage(int32_t type)
{
    Kit::NoCollection holding;
    return ChangeState(Kit::New<SubSystem::State>(&DirectMessageBar::ClassOf(), Kit::New<RuziRiv::UserRefInt>(type)));
}

Primitives::KeyRoutingForm* NonMenuSystem::ShowNotice(const Kit::String& text)
{
    Kit::NoCollection holding;
    // The same bar class as in ShowMessage receives a RefString here instead of a UserRefInt.
    return ChangeState(Kit::New<SubSystem::State>(&DirectMessageBar::ClassOf(), Kit::New<Structures::RefString>(text)));
}

void NonMenuSystem::ClearMessage()
{
    // The bar is looked up by window id and not remembered, so no reference is left over when it
    // closes by itself.
    if (auto* bar = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_DirectMessageBar))
        bar->Close();
}

Primitives::KeyRoutingForm* NonMenuSystem::ShowConfirmDialog(int32_t type, int32_t origin)
{
    Kit::NoCollection holding;
    return ChangeState(
        Kit::New<SubSystem::State>(&ConfirmMultiOptionDialog::ClassOf(), Kit::New<RuziRiv::UserRefInt>(type, origin)));
}

// Three states matter: no circle, a hidden one and a visible one. The image is read only when a
// new circle is built, so changing the picture takes a clear first.
void NonMenuSystem::ShowWaitingCircle(int32_t mode, int32_t image)
{
    Kit::NoCollection holding;
    WaitingCircle* circle = Circle;
    switch (mode) {
    case WaitingCircleShow:
        if (circle && circle->OnGetVisible()) {
            // Forms opened since the last call may lie above the circle, so a repeated show raises
            // and places it again without starting the animation twice.
            RestackTop(circle);
            PlaceWaitingCircle();
            return;
        }
        if (circle) {
            // A hidden circle comes back with the image it had.
            circle->OnSetVisible(true);
        } else {
            circle = Kit::New<WaitingCircle>();
            Circle = circle;
            Add(circle);
            if (image == WaitingImageCircle)
                circle->OnSetWaitingImage(&Bitmaps::WaitingCircleZorn);
            else if (image == WaitingImageRecordFlag)
                circle->OnSetWaitingImage(&Bitmaps::RecordFlag);
        }
        // Starts and stops are paired with changes of visibility: show, hide, clear gives one
        // start and one stop, because the clear finds the circle already hidden.
        MainApp::Facade().StartAnimation();
        RestackTop(circle);
        // Placement does nothing until Circle is set and visible, so it follows both branches
        // above.
        PlaceWaitingCircle();
        return;
    case WaitingCircleHide:
        if (circle && circle->OnGetVisible()) {
            circle->OnSetVisible(false);
            MainApp::Facade().StopAnimation();
        }
        return;
    case WaitingCircleClear:
        if (!circle)
            return;
        if (circle->OnGetVisible())
            MainApp::Facade().StopAnimation();
        // A removed circle no longer turns.
        circle->Picture->OnSetAnimated(false);
        Remove(circle);
        // With the reference gone, the next show builds a new circle and takes its image from the
        // argument.
        Circle = nullptr;
        return;
    default:
        return;
    }
}

void NonMenuSystem::PlaceWaitingCircle(Kit::XObject*)
{
    if (WaitingCircle* circle = Circle; circle && circle->OnGetVisible())
        circle->PlaceClearOfTexts(CircleRight, CircleTop);
}

void NonMenuSystem::ClearWaitingCircle(Kit::XObject*)
{
    // The timer is disabled first. Otherwise a flag shown at 0 s and cleared at 2 s would leave a
    // trigger at 5 s that removes an indicator shown at 3 s.
    CircleTimer->OnSetEnabled(false);
    ShowWaitingCircle(WaitingCircleClear, WaitingImageCircle);
}

void NonMenuSystem::ClearAll()
{
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

void NonMenuSystem::UpdateHelp(int32_t mask, const Kit::String& labels)
{
    Kit::NoCollection holding;
    // The message goes straight to this object's own handler, so local calls share the path of
    // messages from other subsystems without a dispatch to them.
    HandleMessage(
        Kit::New<Structures::Message>(Constants::MSG_UPDATE_HELP_BAR, Kit::New<Structures::RefString>(labels), mask));
}

void NonMenuSystem::ClearHelpBar()
{
    Kit::NoCollection holding;
    HandleMessage(Kit::New<Structures::Message>(Constants::MSG_CLEAR_HELP_BAR));
}

void NonMenuSystem::ShowInfoBar(bool force, int32_t source)
{
    Kit::NoCollection holding;
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    bool tuner = false;
    int32_t channel = 0;
    if (source >= 0) {
        tuner = IsTunerSourceType(settings.GetSourceType(source));
        if (tuner) {
            Structures::VirtualChannel* current = settings.GetCurrentChannel();
            channel = current ? ::Wrapper::UniteChannelNum(current->Major, current->Minor) : 0;
        }
    }
    if (!force) {
        // A repeat is dropped for the same non-tuner source, and for a tuner whose channel was the
        // last announced, even if the source differs. A non-tuner source stores channel 0, so
        // going from a tuner channel to an external input and back announces that channel again,
        // provided its number is not 0.
        const bool sameSource = source == BannerSource;
        if ((sameSource && !tuner) || (sameSource && channel == BannerChannel) ||
            (!sameSource && tuner && channel == BannerChannel))
            return;
    }
    // This is stored before the window is examined, so an announcement counts even if the mini
    // guide keeps its place. Source -1 leaves the memory as it was.
    if (source >= 0) {
        BannerSource = source;
        BannerChannel = channel;
    }
    Primitives::KeyRoutingForm* shown = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_InfoBanner);
    // The mini guide the viewer opened with INFO shares the banner's window
    // and shows its channel itself: that channel's acquisition coming after
    // it (a channel change's, offered again by the event agent) leaves it.
    // Another channel's banner takes its place.
    if (shown && !Kit::Cast<InfoBanner>(shown) && source == MiniGuideSource && channel == MiniGuideChannel)
        return;
    // The cast is null both when the window is absent and when it holds something other than a
    // banner; either way a new banner is opened. An open banner is reused and reloaded.
    auto* banner = Kit::Cast<InfoBanner>(shown);
    if (!banner)
        banner = Kit::Cast<InfoBanner>(ChangeState(Kit::New<SubSystem::State>(&InfoBanner::ClassOf())));
    if (!banner)
        return;
    banner->OnSetInfoKeyPressed(false);
    banner->LoadSettings();
}

void NonMenuSystem::EnterScreenSaver()
{
    Kit::NoCollection holding;
    // A screen saver its time-out or a clear-all closed counts as none, so
    // the next message opens a new one.
    const bool open = ScreenSaver && ScreenSaver->IsOpen();
    // Openness is read before this call, since the clear may close the saver and a repeated
    // message would then open it again.
    ClearAll();
    if (open)
        return;
    // The old reference is dropped first, so a failed opening leaves null and not a closed window.
    ScreenSaver = nullptr;
    auto* window =
        Kit::Cast<ScreenSaverWindow>(ChangeState(Kit::New<SubSystem::State>(FormClass(Form::ScreenSaverWindow))));
    if (!window)
        return;
    window->IsShortcut = false;
    window->IsPreview = false;
    ScreenSaver = window;
}

void NonMenuSystem::ExitScreenSaver()
{
    if (!ScreenSaver)
        return;
    // The saver may have closed already, so Close is called only on an open one, while the
    // reference is forgotten in both cases.
    if (ScreenSaver->IsOpen())
        ScreenSaver->Close();
    ScreenSaver = nullptr;
}

void NonMenuSystem::HandleQuickConditions()
{
    Kit::NoCollection holding;
    // Clearing after the menu opened could close it again.
    ClearAll();
    ChangeState(Kit::New<SubSystem::State>(FormClass(Form::QuickMenu)));
}

// Runs when StandbyTimer elapses, 60 seconds after the timer standby event that also put up the
// confirmation, unless the timer is stopped first.
void NonMenuSystem::TimerStandby(Kit::XObject*)
{
    // The reason stays 0.
    RequestStandby(0);
}

void NonMenuSystem::SetQuickMenuIndex(uint32_t type, int32_t index)
{
    // The index is unsigned, so one comparison covers both ends: 0 to 15 are stored, and a -1
    // converted to a huge value is ignored.
    if (type < QuickMenuIndex.size())
        QuickMenuIndex[type] = index;
}

int32_t NonMenuSystem::GetQuickMenuIndex(uint32_t type)
{
    // A result of 0 can mean a type out of range, a position never set, or a stored 0.
    return type < QuickMenuIndex.size() ? QuickMenuIndex[type] : 0;
}

}  // namespace NonMenuSystem
