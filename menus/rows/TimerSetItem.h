#pragma once

#include "facade/widgets/EnterTime.h"
#include "menus/rows/SubMenuItemValueSelect.h"

#include <cstdint>

namespace MenuSystem {

// A value row whose value is a time in minutes (the on-timer's and the
// sleep timer's): left and right step to the previous or next multiple of
// IndexStep, wrapping between MinIndex and the last value; OK or a digit
// opens a time entry in place of the value, whose OK applies the typed time
// (raised to MinIndex), BACK or leaving the row keeps the old one. Without
// ApplyValue the row only shows its value: the page writes it itself.
class TimerSetItem : public SubMenuItemValueSelect {
    KIT_CLASS(MenuSystem, TimerSetItem, SubMenuItemValueSelect)
public:
    TimerSetItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;
    void ToggleOption(bool increase) override;

    bool OnGetApplyValue() { return ApplyValue; }
    void OnSetApplyValue(bool apply) { ApplyValue = apply; }
    bool OnGetIsTimeEdit() { return IsTimeEdit; }
    // Shows the entry (edit) or the value, with the help of the mode, and
    // signals OnIsEditChanged.
    void OnSetIsTimeEdit(bool edit);
    int32_t OnGetMinIndex() { return MinIndex; }
    void OnSetMinIndex(int32_t index) { MinIndex = index; }
    int32_t OnGetIndexStep() { return IndexStep; }
    // A step below 1 is refused with a diagnostic line: the row keeps its
    // step, since the step divides the index.
    void OnSetIndexStep(int32_t step);

    void DoTimeChanged(Kit::XObject* sender);
    void DoCancelChange(Kit::XObject* sender);
    void DoResetTimeout(Kit::XObject* sender);

    bool ApplyValue = true;
    bool IsTimeEdit = false;
    Kit::Ref<RuziRiv::EnterTime> TimeEdit {this, Kit::New<RuziRiv::EnterTime>()};
    int32_t MinIndex = 0;
    Kit::Slot OnIsEditChanged {this};

private:
    // Never below 1: only OnSetIndexStep changes it.
    int32_t IndexStep = 10;

    // Shows item `index` of the option and, with ApplyValue, writes it.
    void ShowIndex(int32_t index);
};

}  // namespace MenuSystem
