#pragma once

#include <cstdint>

#include "core/button/CheckBox.h"

namespace RuziRiv {

// The product's bare check box (27 x 27). Its icons show the check mark until
// the owner sets IsChecked.
class CheckBoxButton : public ::Button::CheckBox {
    KIT_CLASS(RuziRiv, CheckBoxButton, ::Button::CheckBox)
public:
    CheckBoxButton();

    // The help bar's labels and icon bits (stored for the screens).
    Kit::String HelpString;
    int32_t HelpMask = 0;
};

// A check box with a caption to its right, unchecked at first. Focused while
// disabled, the caption turns grey.
class CheckBoxWithCaption : public CheckBoxButton {
    KIT_CLASS(RuziRiv, CheckBoxWithCaption, CheckBoxButton)
public:
    CheckBoxWithCaption();

    void Refresh() override;
    void RefreshCtrlState(uint16_t state) override;
};

}  // namespace RuziRiv
