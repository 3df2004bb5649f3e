/*
 * Runs the factory subsystem: it takes factory commands and the front panel's service gesture,
 * switches the factory and service modes, and opens the matching pages. HandleEvent sorts the
 * events, HandleFactoryCommand acts on the command's kind, and pages open through ChangeState. A
 * delayed message waits in PendingEvent and returns through HandleEvent when the timer fires. The
 * current mode is kept in the settings object, while this class holds the indicator that shows it.
 */
#include "factory/system/FactorySystem.h"

#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/ServiceGesture.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "factory/system/AdjustmentMenu.h"
#include "factory/system/FactoryWindows.h"
#include "factory/system/LargeMessage.h"
#include "factory/system/ModeIndicator.h"
#include "factory/system/SmallMessage.h"
#include "factory/system/ValueDisplay.h"
#include "resources/winids/WinIDs.h"

#include <variant>

namespace FactorySystem {

FactorySystem::FactorySystem()
{
    // No repeat period, as each delayed event needs a single firing.
    PostTimer->OnSetPeriod(0);
    PostTimer->OnTrigger = Kit::SlotOf(this, &FactorySystem::HandlePostEvent);
}

void FactorySystem::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SubSystemClass::Initialize(parameter);
    OnSetBounds({0, 0, 960, 540});
    MainApp::MessageAgent.Get()->Register(this);
}

void FactorySystem::Close()
{
    // The timer and the message registration end before the base class closes, so neither calls
    // into a closed subsystem.
    PostTimer->OnSetEnabled(false);
    MainApp::MessageAgent.Get()->UnRegister(this);
    SubSystemClass::Close();
}

void FactorySystem::HandleMessage(Structures::Message* message)
{
    if (message && message->Id == Constants::MSG_CLEAR_ALL)
        MainApp::WidgetManager.Get()->CloseLayers(FactoryClearAllMask);
}

// Lets the base class make or find the form, then finishes the set-up for this subsystem's own
// pages. A form of another subsystem is returned as it came, and the result may be null.
Primitives::KeyRoutingForm* FactorySystem::ChangeState(SubSystem::State* state)
{
    Kit::NoCollection opening;
    Primitives::KeyRoutingForm* form = SubSystemClass::ChangeState(state);
    auto* page = Kit::Cast<WidgetClass>(form);
    if (page && IsOwnForm(form)) {
        // The page gets its owner before it opens, so that it can already use it while opening.
        page->OnSetFactorySystem(this);
        OpenForm(form, state->Data);
    }
    return form;
}

void FactorySystem::PlaceForm(Primitives::KeyRoutingForm* form)
{
    if (auto* page = Kit::Cast<WidgetClass>(form)) {
        const Kit::Point size = page->OnGetSize();
        // Bounds are edges, not sizes: an origin of (100, 50) with a size of 300 by 200 gives
        // (100, 50, 400, 250).
        page->OnSetBounds(
            {page->WidgetOrigin.X, page->WidgetOrigin.Y, page->WidgetOrigin.X + size.X, page->WidgetOrigin.Y + size.Y});
    }
}

void FactorySystem::ClearAll()
{
    // A null class names no single receiver, unlike the messages sent to one subsystem.
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

void FactorySystem::DisplayResultMenu(const Kit::Class* formClass, int32_t index)
{
    Kit::NoCollection opening;
    ChangeState(Kit::New<SubSystem::State>(formClass, Kit::New<Structures::RefInt>(index)));
}

bool FactorySystem::IsInFactoryMode()
{
    return MainApp::Settings().OnGetFactoryMode() == RuziRiv::FactoryModeKind::Factory;
}

bool FactorySystem::IsInServiceMode()
{
    return MainApp::Settings().OnGetFactoryMode() == RuziRiv::FactoryModeKind::Service;
}

// Keeps one event for later handling. There is a single slot, so a second call replaces a waiting
// event and starts the delay anew; 3 seconds become 3000 ms.
void FactorySystem::PostHandleEvent(Core::Event* event, int32_t seconds)
{
    PendingEvent = event;
    PostTimer->OnSetBegin(seconds * 1000);
    PostTimer->Restart();
}

void FactorySystem::HandlePostEvent(Kit::XObject*)
{
    Core::Event* event = PendingEvent.Get();
    if (!event)
        return;
    // Emptied before the event is handled, because handling may post another one, which must not
    // be wiped afterwards.
    PendingEvent = nullptr;
    HandleEvent(event);
}

void FactorySystem::OpenPage(const Kit::Class* pageClass, Kit::XObject* data)
{
    Kit::NoCollection opening;
    ChangeState(Kit::New<SubSystem::State>(pageClass, data));
}

void FactorySystem::ShowIndicator(const char* caption)
{
    // Made once per stay in a mode; switching straight to the other mode just changes the caption.
    if (!Indicator) {
        auto* indicator = Kit::New<ModeIndicator>();
        PlaceForm(indicator);
        // The indicator stays out of the widget registry: no clear-all closes it.
        OnSetManageWidget(false);
        Add(indicator);
        OnSetManageWidget(true);
        Indicator = indicator;
    }
    Indicator->OnSetCaption(Kit::String(caption));
}

void FactorySystem::EnterMode(RuziRiv::FactoryModeKind mode)
{
    ShowIndicator(RuziRiv::FactoryModeLetter(mode));
    MainApp::Settings().OnSetFactoryMode(mode);
}

void FactorySystem::LeaveMode()
{
    if (Indicator) {
        // Removed the way it was added, with widget management off, and then forgotten so that the
        // next mode makes a new one.
        OnSetManageWidget(false);
        Remove(Indicator.Get());
        OnSetManageWidget(true);
        Indicator = nullptr;
    }
    MainApp::Settings().OnSetFactoryMode(RuziRiv::FactoryModeKind::Off);
    ClearAll();
    // Looked up after the clear, so a status page that is still open closes together with the
    // mode.
    if (Primitives::KeyRoutingForm* status = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_StatusCheck))
        status->Close();
}

// Returns this object for what it has dealt with and null for keys it leaves to others.
Kit::XObject* FactorySystem::HandleEvent(Core::Event* event)
{
    if (auto* key = Kit::Cast<Core::KeyEvent>(event)) {
        auto* press = Kit::Cast<Events::VELK_EVENT_KEY>(event);
        // Only a press of the gesture key on the front panel goes further; releases and remote
        // keys are left alone.
        if (!key->Down || !press || press->FromFrontPanel != 1 || key->Code != SubSystem::ServiceGestureKey)
            return nullptr;
        // With the second key held, the mode is entered here and the test below then passes, so
        // one gesture both enters service mode and opens the menu.
        if (MainApp::Settings().GetKeyHeld(SubSystem::ServiceGestureHeldKey))
            EnterMode(RuziRiv::FactoryModeKind::Service);
        // Outside the service mode a plain press of the set's Menu button is
        // the menus' (it opens and closes them, and with INFO held opens
        // their hidden pages): every front-panel press first makes this
        // subsystem the focused one, so taking it here would leave the
        // button dead.
        if (!IsInServiceMode())
            return nullptr;
        ClearAll();
        OpenPage(&AdjustmentMenu::ClassOf());
        return this;
    }
    // The exact class test is what permits the unchecked cast in HandleFactoryCommand.
    if (Kit::IsExactly<Events::VELK_EVENT_FACTORY_COMMAND>(event))
        return HandleFactoryCommand(event);
    return SubSystemClass::HandleEvent(event);
}

Kit::XObject* FactorySystem::HandleFactoryCommand(Core::Event* event)
{
    auto* command = static_cast<Events::VELK_EVENT_FACTORY_COMMAND*>(event);
    // Value1 can hold other types; then get_if gives null and the command counts as having no form
    // class.
    const Kit::Class* const* named = std::get_if<const Kit::Class*>(&command->Value1);
    const Kit::Class* formClass = named ? *named : nullptr;
    Kit::Trace("Factory Command handled by Factory System", static_cast<int32_t>(command->Kind),
               formClass ? formClass->Name : "-", command->Value2, command->Text);
    switch (command->Kind) {
    case Events::FactoryCommandKind::Menu:
        if (formClass) {
            ClearAll();
            // The menu index is one above the command's number: a Value2 of 2 opens index 3.
            DisplayResultMenu(formClass, command->Value2 + 1);
        }
        break;
    case Events::FactoryCommandKind::Value: {
        ClearAll();
        Kit::NoCollection opening;
        auto* display = Kit::Cast<ValueDisplay>(ChangeState(Kit::New<SubSystem::State>(&ValueDisplay::ClassOf())));
        // The name and value are filled in after the page has opened, and only if it is a
        // ValueDisplay.
        if (display) {
            display->OnSetFacName(command->Text);
            display->OnSetFacValue(command->Value2);
        }
        break;
    }
    case Events::FactoryCommandKind::Raw:
        ProcessFacRawCommand(command->Value2);
        break;
    case Events::FactoryCommandKind::Message: {
        // One number carries the delay in seconds, the notice mark and the flags handed to the
        // page.
        const int32_t flags = command->Value2;
        if (const int32_t delay = flags & MessageDelayMask) {
            // Without clearing the delay bits the event would be put off again each time the timer
            // fired, and the message would not appear.
            command->Value2 = flags & ~MessageDelayMask;
            PostHandleEvent(command, delay);
            break;
        }
        // A notice appears only in factory mode and leaves other windows open. A delayed one is
        // tested when its delay ends, so the mode at that moment counts.
        const bool notice = (flags & MessageNoticeMask) == MessageNotice;
        if (notice && !IsInFactoryMode())
            break;
        // Only the two message pages can be opened this way; another class, or none, is ignored.
        if (formClass != &SmallMessage::ClassOf() && formClass != &LargeMessage::ClassOf())
            break;
        if (!notice)
            ClearAll();
        auto* data = Kit::New<RuziRiv::UserRefInt>(flags);
        data->Text = command->Text;
        OpenPage(formClass, data);
        break;
    }
    default:
        break;
    }
    // Even a command that showed nothing counts as handled.
    return this;
}

}  // namespace FactorySystem
