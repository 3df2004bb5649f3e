#pragma once

#include <cstdint>

#include "kit/core/Group.h"

namespace Forms {

// The control states: how a control looks.
enum : uint16_t {
    CtrlStateDisabled = 0,    // not enabled
    CtrlStateNonfocused = 1,  // enabled, not its owner's focus
    CtrlStateDefault = 2,     // its owner's focus while the owner is off the focus path
    CtrlStateFocused = 3,     // on the focus path
};

// A control: a group that a form navigates to (only enabled controls take the
// focus), with an integer `Tag` for its owner, and a data exchange with the
// objects it shows (GetData and SetData, through which lists pass the data of
// a row from control to control while scrolling).
class Ctrl : public Core::Group {
    KIT_CLASS(Forms, Ctrl, Core::Group)
public:
    int32_t OnGetTag() { return Tag_; }
    void OnSetTag(int32_t tag) { Tag_ = tag; }

    // Writes what the control shows into `data` (or into a new object when
    // data is null) and answers it. The base writes nothing and answers data.
    virtual Kit::XObject* GetData(Kit::XObject* data);
    // Shows `data`; answers it when the control took it, null otherwise. The
    // base takes nothing.
    virtual Kit::XObject* SetData(Kit::XObject* data);

    // The control state that holds now.
    uint16_t GetCtrlState();
    // Called whenever the control state changed (focus, the owner's focus,
    // enabling). The base does nothing.
    virtual void UpdateCtrlState(uint16_t state) { (void)state; }

protected:
    void StateChanged() override;

private:
    int32_t Tag_ = 0;
    int32_t Reported_ = -1;  // the state last handed to UpdateCtrlState
};

}  // namespace Forms
