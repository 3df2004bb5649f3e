/*
 * Scrolls a list one item forward and compares focus and cursor with their values before the
 * scroll to choose what to signal.
 */
#include "lists/listform/ForwardStep.h"

namespace ListForm {

Kit::XObject* StepForwardOrLeave(ListClass* list)
{
    Forms::Ctrl* focused = list->GetFocusedCtrl();
    const int32_t cursor = list->GetCursor();
    if (list->ScrollItems(1) == 0)
        return nullptr;
    if (list->GetFocusedCtrl() == focused && list->GetCursor() != cursor)
        Kit::Signal(list->OnFocusOption, list);
    Kit::Signal(list->FocusMove, list);
    return list;
}

}  // namespace ListForm
