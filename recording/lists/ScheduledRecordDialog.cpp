/*
 * Hosts the list of scheduled recordings on a 960 x 540 form and hands it every message the form
 * receives as a client of the message agent.
 */
#include "recording/lists/ScheduledRecordDialog.h"

#include "core/agent/MessageAgent.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/winids/WinIDs.h"

namespace Record {

ScheduledRecordDialog::ScheduledRecordDialog()
{
    OnSetWinID(WinIDs::WIN_ID_ScheduledRecordDialog);
    OnSetBounds({0, 0, 960, 540});
    OnSetTimeOutValue(MenuTimeOut);
    IsShortcut = true;
    OnSetPrevState(NonMenuSystem::FormClass(NonMenuSystem::Form::ClassicRecordMenu));
    Background->OnSetVisible(false);
    WidgetOrigin = {0, 0};
    List->OnSetBounds(ListBounds);
    // Moving between rows counts as activity: the list calls the form's ResetTimeout on a focus
    // move.
    List->FocusMove =
        Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &Primitives::KeyRoutingForm::ResetTimeout);
    Add(List);
}

void ScheduledRecordDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    // Paired with the UnRegister in Close; the two have to stay balanced.
    MainApp::MessageAgent.Get()->Register(this);
    List->Initialize(nullptr);
    OnSetFocus(List);
}

void ScheduledRecordDialog::Close()
{
    WidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void ScheduledRecordDialog::HandleMessage(Structures::Message* message)
{
    List->HandleMessage(message);
}

}  // namespace Record
