/*
 * Asks whether a busy page's operation should be cancelled, and builds comma-separated help labels
 * for several pages. The owner arrives as the parameter's data and keeps working while the
 * question is open. Scan and connect results that come in meanwhile are held in PendingEvent. "No"
 * hands the held event to the owner, while "Yes" cancels the owner and drops it.
 */
#include "network/setup/CancelDialog.h"

#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace Network {

Kit::String HelpLabelList(std::initializer_list<const Resources::StringConstant*> labels)
{
    Kit::String text;
    // Empty text marks the start, so no comma leads the list: labels A, B and C give "A", then
    // "A,B", then "A,B,C". An empty list gives an empty string.
    for (const Resources::StringConstant* label : labels)
        text = text.IsEmpty() ? OptionDatabase::TextOf(label) : text + "," + OptionDatabase::TextOf(label);
    return text;
}

CancelDialog::CancelDialog()
{
    OnSetBounds({0, 0, 420, 130});
    OnSetLayer(Layers::LAYER_G);
    OnSetTimeOutValue(AnswerTimeOut);
    OnTimeOut = Kit::SlotOf(static_cast<NetworkWidgetClass*>(this), &NetworkWidgetClass::EnterPrevStateSlot);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_EASY_SETUP_PBC));
    HelpString = HelpLabelList({&Strings::SID_SELECT, &Strings::SID_ENTER, &Strings::SID_BACK});
    HelpMask = NonMenuSystem::HelpLR | NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    OnSetInfo(OptionDatabase::TextOf(&Strings::SID_CONFIRM_CANCEL));
    OnSetShowWaiting(WaitingHidden);
    Answer->OnSetBounds({50, 80, 370, 112});
    Answer->OnSetOptionType(OptionDatabase::OPTION_TYPE_YES_NO);
    Answer->OnActivate = Kit::SlotOf(this, &CancelDialog::DoActivate);
    Answer->OnResetTimeout = Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
    Add(Answer);
    OnSetFocus(Answer);
}

void CancelDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    // Without a network page as data, the default caption stays and neither answer has an owner to
    // act on.
    if (auto* owner = Kit::Cast<NetworkWidgetClass>(parameter ? parameter->Data.Get() : nullptr)) {
        OnSetCaption(owner->Caption);
        OwnerWidget = owner;
    }
}

Kit::XObject* CancelDialog::HandleEvent(Core::Event* event)
{
    if (Kit::IsA(event, &Events::WlanConnectCompleteEvent::ClassOf()) ||
        Kit::IsA(event, &Events::WlanScanCompleteEvent::ClassOf())) {
        // Only one event is kept, so a later result replaces an earlier one. Returning this marks
        // it as taken.
        PendingEvent = event;
        return this;
    }
    return NetworkWidgetClass::HandleEvent(event);
}

void CancelDialog::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<RuziRiv::OptionButton>(sender);
    if (!row || !OnGetNonMenuSystem())
        return;
    if (row->CurrentIndex() == 0)
        EnterNextState();
    else
        EnterPrevState();
}

void CancelDialog::EnterNextState()
{
    Kit::NoCollection holding;
    OnSetShowWaiting(WaitingRemoved);
    // The question closes before the owner cancels, so it is gone by the time the next page opens.
    Close();
    if (NetworkWidgetClass* owner = OwnerWidget)
        owner->DoCancel();
    // With no next state set, confirming only closes the question and cancels the owner.
    const Kit::Class* next = OnGetNextState();
    if (next && OnGetNonMenuSystem())
        OnGetNonMenuSystem()->ChangeState(Kit::New<SubSystem::State>(next));
}

void CancelDialog::EnterPrevState()
{
    Kit::NoCollection holding;
    Close();
    NetworkWidgetClass* owner = OwnerWidget;
    if (!owner)
        return;
    // The owner is restored before the replay, because the held result may move it straight on to
    // another page.
    owner->UndoCancel();
    if (Core::Event* pending = PendingEvent) {
        // Cleared before the call, so the same result can't be replayed a second time.
        PendingEvent = nullptr;
        owner->HandleEvent(pending);
    }
}

}  // namespace Network
