#pragma once

#include "kit/views/Image.h"
#include "menus/rows/SubMenuItemAdjust.h"

namespace MenuSystem {

// A number row with an arrow at each end of the number while it has the
// focus: only the decrease arrow at Max, only the increase arrow at Min.
class AdjustItemArrow : public SubMenuItemAdjust {
    KIT_CLASS(MenuSystem, AdjustItemArrow, SubMenuItemAdjust)
public:
    AdjustItemArrow();

    void HandleFocus(bool focused) override;
    // The arrows 7 pixels inside the value text's ends, centred vertically.
    void Refresh() override;
    void OnSetValue(int32_t value) override;
    // Shows the arrows that apply to the focus and the value.
    virtual void RefreshArrow();

    Kit::Ref<Views::Image> DecreaseArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> IncreaseArrow {this, Kit::New<Views::Image>()};
};

// An arrow row that steps its number in place: right adds Step, left takes
// it off (within Min..Max), and the option's setting is written at once
// (without recording a change for the reset groups). A greyed row ignores
// the arrows but still restarts the page's time-out.
class AdjustItemArrowSelect : public AdjustItemArrow {
    KIT_CLASS(MenuSystem, AdjustItemArrowSelect, AdjustItemArrow)
public:
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    Kit::Slot OnValueChanged {this};

protected:
    // Writes Value as the option's setting; answers whether the option was
    // found (OnValueChanged is then signalled).
    bool WriteValue();
};

}  // namespace MenuSystem
