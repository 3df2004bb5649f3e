#pragma once

#include <cstdint>

#include "core/structures/LocalTime.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

class GuideProgramItem;

// What the programme lists of the full guide, the theme view and the mini
// guide have in common: the fields of the focused programme, copied from the
// focused row on every focus change, and OnProgramChanged signalled after
// each copy.
class GuideProgramList : public ListClass {
    KIT_CLASS(ListForm, GuideProgramList, ListClass)
public:
    GuideProgramList();

    // The rows' focus slot: once the screen shows the rows' programmes (an
    // idle signal), copies the focused row (one of this list's row
    // class) into the focused-programme fields, then signals
    // OnProgramChanged (sender: the list).
    void DoFocus(Kit::XObject* sender = nullptr);

    Kit::SlotValue OnGetOnProgramChanged() { return OnProgramChanged; }
    void OnSetOnProgramChanged(Kit::SlotValue slot) { OnProgramChanged = slot; }

    // The focused row when it is of this list's row class, else null.
    GuideProgramItem* FocusedProgram();

    bool FocusedFlag = false;
    Kit::String FocusedTitle;
    Kit::Ref<Structures::LocalTime> FocusedStartTime {this};
    int32_t FocusedDuration = 0;
    Kit::String FocusedDescription;
    // The focused programme's index in the guide table (0 after a load).
    int32_t FocusedIndex = 0;
    Kit::Slot OnProgramChanged {this};

private:
    void CopyFocused(Kit::XObject* sender);
};

}  // namespace ListForm
