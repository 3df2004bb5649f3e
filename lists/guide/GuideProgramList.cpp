/*
 * Copies the focused programme's details into the list and then signals OnProgramChanged, so a
 * listener can read them from the list itself.
 */
#include "lists/guide/GuideProgramList.h"

#include "lists/guide/GuideProgramItem.h"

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
    // Without a focused row of the list's item class the stored details stay as they were, yet the
    // signal is still sent.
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
