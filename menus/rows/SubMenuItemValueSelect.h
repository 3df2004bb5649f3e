#pragma once

#include "menus/rows/SubMenuItemValue.h"

#include <cstdint>

namespace MenuSystem {

// A value row that changes its option in place: the toggle keys (right and
// left by default) step through the option's values, round both ends, and
// write each one to the setting at once. A greyed row ignores them but still
// restarts its page's time-out.
class SubMenuItemValueSelect : public SubMenuItemValue {
    KIT_CLASS(MenuSystem, SubMenuItemValueSelect, SubMenuItemValue)
public:
    SubMenuItemValueSelect();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // One value up (increase) or down, wrapping; writes the setting, records
    // the change for the reset groups (also when the option is gone) and
    // signals OnValueChanged. An option of fewer than two values does not
    // move.
    virtual void ToggleOption(bool increase);

    uint16_t OnGetToggleIncreaseKey() { return ToggleIncreaseKey; }
    void OnSetToggleIncreaseKey(uint16_t code) { ToggleIncreaseKey = code; }
    uint16_t OnGetToggleDecreaseKey() { return ToggleDecreaseKey; }
    void OnSetToggleDecreaseKey(uint16_t code) { ToggleDecreaseKey = code; }

    uint16_t ToggleIncreaseKey;
    uint16_t ToggleDecreaseKey;
    Kit::Slot OnValueChanged {this};
};

}  // namespace MenuSystem
