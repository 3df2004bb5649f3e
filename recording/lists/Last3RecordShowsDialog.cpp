/*
 * Sets up a small pane around the recordings list, loads the list and then gives it the focus.
 */
#include "recording/lists/Last3RecordShowsDialog.h"

namespace Record {

Last3RecordShowsDialog::Last3RecordShowsDialog()
{
    OnSetBounds({0, 0, 930, 160});
    List->OnSetBounds({20, 60, 910, 141});
    // A move in the list restarts the pane's time-out, so browsing keeps it open.
    List->FocusMove =
        Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &Primitives::KeyRoutingForm::ResetTimeout);
    Add(List);
}

void Last3RecordShowsDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    List->Initialize(nullptr);
    OnSetFocus(List);
}

}  // namespace Record
