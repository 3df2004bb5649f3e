#pragma once

#include "kit/core/KeyCodes.h"
#include "menus/rows/SubMenuItemValue.h"

#include <cstdint>

namespace Network {

// A row of the access-point form: a caption and a value; a row bound to an
// option steps it with left and right, writing the value through RefValue
// (the form's own authentication or encryption, not a setting).
class ApInfoItem : public MenuSystem::SubMenuItemValue {
    KIT_CLASS(Network, ApInfoItem, MenuSystem::SubMenuItemValue)
public:
    ApInfoItem();

    // OK on an enabled row activates it; the toggle keys step the option;
    // either restarts the owner's time-out and is taken.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Steps the bound option one item forward or back, wrapping; nothing on
    // a greyed row or a row without an option.
    void ToggleOption(bool forward);
    // Also redraws the row.
    void OnSetValueString(Kit::String text) override;
    // The value is centred while it shows the row's first text, else left
    // aligned; the arrows show only on a focused, enabled option row.
    void Refresh() override;

    uint16_t ToggleIncreaseKey = Core::KEY_RIGHT;
    uint16_t ToggleDecreaseKey = Core::KEY_LEFT;
    Kit::Slot OnValueChanged {this};
    Kit::Int32Link RefValue {this};
};

}  // namespace Network
