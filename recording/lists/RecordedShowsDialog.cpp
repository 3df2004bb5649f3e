/*
 * Hosts the recorded-shows list in a widget with a timeout; Initialize has the list load its shows
 * before giving it the focus.
 */
#include "recording/lists/RecordedShowsDialog.h"

#include "resources/winids/WinIDs.h"

namespace Record {

RecordedShowsDialog::RecordedShowsDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordedShowsDialog);
    OnSetBounds({0, 0, 960, 540});
    OnSetTimeOutValue(MenuTimeOut);
    Background->OnSetVisible(false);
    WidgetOrigin = {0, 0};
    List->OnSetBounds(ListBounds);
    // Moving the focus in the list restarts the form's timeout.
    List->FocusMove =
        Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &Primitives::KeyRoutingForm::ResetTimeout);
    Add(List);
}

void RecordedShowsDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    List->Initialize(nullptr);
    OnSetFocus(List);
}

}  // namespace Record
