/*
 * Derives a control's state from its enabling and the focus, and hands it to UpdateCtrlState only
 * when it differs from the one last reported.
 */
#include "kit/forms/Ctrl.h"

namespace Forms {

Kit::XObject* Ctrl::GetData(Kit::XObject* data)
{
    return data;
}

Kit::XObject* Ctrl::SetData(Kit::XObject*)
{
    return nullptr;
}

uint16_t Ctrl::GetCtrlState()
{
    if (!OnGetEnabled())
        return CtrlStateDisabled;
    if (HasFocus())
        return CtrlStateFocused;
    Core::Group* owner = OnGetOwner();
    if (owner && owner->OnGetFocus() == this)
        return CtrlStateDefault;
    return CtrlStateNonfocused;
}

void Ctrl::StateChanged()
{
    const uint16_t state = GetCtrlState();
    if (state == Reported_)
        return;
    // Stored before the call, so a nested StateChanged that finds the same state returns early.
    Reported_ = state;
    UpdateCtrlState(state);
}

}  // namespace Forms
