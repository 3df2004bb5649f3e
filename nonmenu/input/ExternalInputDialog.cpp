/*
 * Offers the set's inputs in a captioned list and runs its time-out only while it is focused.
 * Initialize fills the list, fits the height and registers with the message agent; Close undoes
 * the registration. In between, cached key events arrive through HandleMessage and are dispatched
 * as if they had been pressed here.
 */
#include "nonmenu/input/ExternalInputDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "lists/input/InputRowLayout.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t ListLeft = 11;
constexpr int32_t ListGap = 6;

}  // namespace

ExternalInputDialog::ExternalInputDialog()
{
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Size.X, Size.Y});
    OnSetWidgetOrigin({60, 60});
    OnSetWinID(WinIDs::WIN_ID_ExternalInputDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_INPUTS));
    List->FocusMove = Kit::SlotOf(this, &ExternalInputDialog::ResetTimeout);
    List->OnExit = Kit::SlotOf(this, &ExternalInputDialog::Exit);
    Add(List);
    OnSetFocus(List);
}

void ExternalInputDialog::HandleFocus(bool focused)
{
    ZornWidgetClass::HandleFocus(focused);
    SetTimeout(focused);
}

void ExternalInputDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    List->Initialize(nullptr);
    // Must follow the list's Initialize, because the height is taken from the rows the list then
    // has; Size.Y is passed as the full height.
    ListForm::ShrinkToRows(List, Size.Y, ListForm::InputRowHeight, this);
    MainApp::MessageAgent.Get()->Register(this);
}

void ExternalInputDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    // Read after the base's Refresh, so the list follows the divider's current place: a bottom
    // edge at 40 puts the list at 46.
    const int32_t top = Divider->OnGetBounds().Bottom + ListGap;
    List->OnSetOrigin({FrameWidth + ListLeft, top});
}

void ExternalInputDialog::Close()
{
    // A switch still waiting for the end of the input key's pause goes with
    // the dialog: nothing changes the picture after the screen was cleared.
    List->TuneTimer->OnSetEnabled(false);
    ZornWidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void ExternalInputDialog::HandleMessage(Structures::Message* message)
{
    ZornWidgetClass::HandleMessage(message);
    if (!message || message->Id != Constants::MSG_EVENT_CACHED)
        return;
    // A message whose data is not an event, or is missing, fails the cast and is dropped.
    if (auto* event = Kit::Cast<Core::Event>(message->Data.Get()))
        DispatchEvent(event);
}

}  // namespace NonMenuSystem
