#pragma once

#include "facade/widgets/Progress.h"
#include "menus/rows/SubMenuItemAdjust.h"

namespace MenuSystem {

// A number row with a slider bar beside the number: caption 0..245, number
// 245..288 and bar 293..479 in a 490-pixel row. SliderMiddlePoint picks the
// groove with a centre mark (settings centred on zero); a greyed row shows
// the grey groove and knob. Without SliderVisible the number is centred in
// the right half and the bar is hidden. Every range and value setter also
// sets the bar's.
class AdjustItemSlider : public SubMenuItemAdjust {
    KIT_CLASS(MenuSystem, AdjustItemSlider, SubMenuItemAdjust)
public:
    AdjustItemSlider();

    void Refresh() override;
    void OnSetMax(int32_t value) override;
    void OnSetMin(int32_t value) override;
    void OnSetValue(int32_t value) override;
    void OnSetStep(int32_t value) override;

    bool OnGetSliderMiddlePoint() { return SliderMiddlePoint; }
    void OnSetSliderMiddlePoint(bool value);
    bool OnGetSliderVisible() { return SliderVisible; }
    void OnSetSliderVisible(bool value);

    bool SliderMiddlePoint = true;
    bool SliderVisible = true;
    Kit::Ref<RuziRiv::Progress> Slider {this, Kit::New<RuziRiv::Progress>()};
};

// A slider row whose bar takes left and right while the row has the focus
// (unless greyed): each step shows the bar's value, writes it as the
// option's setting, records the change for the reset groups and signals
// OnValueChanged.
class AdjustItemSliderSelect : public AdjustItemSlider {
    KIT_CLASS(MenuSystem, AdjustItemSliderSelect, AdjustItemSlider)
public:
    AdjustItemSliderSelect();

    // On gaining the focus the bar takes the row's inner focus, unless the
    // row is greyed.
    void HandleFocus(bool focused) override;
    void DoValueChanged(Kit::XObject* sender);

    Kit::Slot OnValueChanged {this};
};

// The slider row of the RGB filter page.
class RGBFilterSliderItem : public AdjustItemSlider {
    KIT_CLASS(MenuSystem, RGBFilterSliderItem, AdjustItemSlider)
};

}  // namespace MenuSystem
