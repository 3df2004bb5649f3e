#pragma once

#include "facade/widgets/NumberInput.h"
#include "menus/rows/AdjustItemArrow.h"

namespace MenuSystem {

// An arrow-select row for volume levels that also takes the number typed
// with the digit keys: the first digit opens a three-digit entry in place of
// the number and arrows; OK applies the number typed (clamped to Min..Max,
// not written when it equals the value), BACK or leaving the row keeps the
// old value.
class VolumeSetItem : public AdjustItemArrowSelect {
    KIT_CLASS(MenuSystem, VolumeSetItem, AdjustItemArrowSelect)
public:
    VolumeSetItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;

    bool OnGetIsNumberEdit() { return IsNumberEdit; }
    // Shows the entry (edit) or the number and arrows, with the help of the
    // mode, and signals OnIsEditChanged.
    void OnSetIsNumberEdit(bool edit);

    void DoNumberChanged(Kit::XObject* sender);
    void DoCancelChange(Kit::XObject* sender);
    void DoResetTimeout(Kit::XObject* sender);

    bool IsNumberEdit = false;
    Kit::Ref<RuziRiv::NumberInput> NumberEdit;
    Kit::Slot OnIsEditChanged {this};

protected:
    // For rows whose number entry answers some keys its own way: `makeEntry`
    // makes it once the row itself is made.
    using EntryMaker = RuziRiv::NumberInput* (*)();
    explicit VolumeSetItem(EntryMaker makeEntry);
};

}  // namespace MenuSystem
