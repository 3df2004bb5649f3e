#include "channels/guidelists/GuideProgramList.h"

#include "channels/guidelists/GuideProgramItem.h"

namespace ListForm {

GuideProgramList::GuideProgramList()
{
    OnFocusOption = Kit::SlotOf(this, &GuideProgramList::DoFocus);
}

GuideProgramItem* GuideProgramList::FocusedProgram()
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    return Kit::IsA(focused, OnGetItemClass()) ? Kit::Cast<GuideProgramItem>(focused) : nullptr;
}

void GuideProgramList::DoFocus(Kit::XObject*)
{
    // A step that wraps around moves the focus before the rows are given
    // their new programmes (that reload is posted after the current event):
    // the copy waits until the screen shows them.
    Kit::IdleSignal(Kit::SlotOf(this, &GuideProgramList::CopyFocused), this);
}

void GuideProgramList::CopyFocused(Kit::XObject*)
{
    if (GuideProgramItem* row = FocusedProgram()) {
        FocusedFlag = row->EventFlag;
        FocusedTitle = row->OnGetText();
        FocusedStartTime = row->StartTime.Get();
        FocusedDuration = row->Duration;
        FocusedDescription = row->Description;
        FocusedIndex = row->Index;
    }
    Kit::Signal(OnProgramChanged, this);
}

}  // namespace ListForm
