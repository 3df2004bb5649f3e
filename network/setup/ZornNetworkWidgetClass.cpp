/*
 * Keeps a wireless dialog modal while it waits on an operation and turns keys and standby into
 * moves between its states. HandleEvent tests for a standby first, then for key-downs, and passes
 * the rest to the base class. Both routes out of a running operation go through the virtual
 * DoCancel, which resets ShowWaiting through OnSetShowWaiting before closing.
 */
#include "network/setup/ZornNetworkWidgetClass.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/FormClasses.h"

namespace Network {

ZornNetworkWidgetClass::ZornNetworkWidgetClass()
{
    OnSetIsModal(true);
    OnSetFrameWidth(0);
}

// The value is stored before the sign test, so -1 is remembered without any message going out.
// From 0 up, the value travels in the message to the non-menu system.
void ZornNetworkWidgetClass::OnSetShowWaiting(int32_t value)
{
    ShowWaiting = value;
    if (value < 0)
        return;
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, value),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

void ZornNetworkWidgetClass::DoCancel()
{
    OnSetShowWaiting(0);
    Close();
}

Kit::XObject* ZornNetworkWidgetClass::HandleEvent(Core::Event* event)
{
    if (Kit::IsA(event, &Events::VELK_EVENT_STANDBY::ClassOf()) && OnGetIsModal()) {
        Kit::NoCollection holding;
        DoCancel();
        if (const Kit::Class* standby = NonMenuSystem::FormClass(NonMenuSystem::Form::MainAppStandby))
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_EVENT_CACHED, event),
                                                  standby);
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return ZornWidgetClass::HandleEvent(event);
    Kit::NoCollection holding;
    // Only 1 counts as running; with -1 or 0, OK goes on and the exits skip DoCancel.
    const bool busy = ShowWaiting == 1;
    switch (key->Code) {
    case Core::KEY_OK:
        if (!busy)
            EnterNextState();
        break;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        if (busy)
            DoCancel();
        ClearAll();
        break;
    case Core::KEY_BACK:
        if (busy)
            DoCancel();
        EnterPrevState();
        break;
    case Core::KEY_UP:
        SelectPrev();
        break;
    case Core::KEY_DOWN:
        SelectNext();
        break;
    default:
        break;
    }
    ResetTimeout();
    return this;
}

}  // namespace Network
