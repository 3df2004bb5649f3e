/*
 * Sets up the conflict dialog on layer 256 around its timer list, with a time-out that runs the
 * widget's Exit, and on opening takes the source type from the parameter before loading the list.
 */
#include "recording/lists/ConflictTimerDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/UserRefInt.h"

namespace Record {

ConflictTimerDialog::ConflictTimerDialog()
{
    OnSetLayer(256);
    OnSetTimeOutValue(MenuTimeOut);
    OnTimeOut = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::Exit);
    OnSetCaption("Manage Conflict Schedules");
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Width, Height});
    IsShortcut = true;
    List->OnSetBounds(ListBounds);
    Add(List);
}

void ConflictTimerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // Without a boxed number in the parameter, RecordSourceType keeps the value it had, 1 on a
    // fresh dialog.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        RecordSourceType = box->Value;
    List->Initialize(nullptr);
}

}  // namespace Record
