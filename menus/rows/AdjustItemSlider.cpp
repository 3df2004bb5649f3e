/*
 * Pairs a row's number with a slider bar and keeps the two in step. Setters on the row pass range,
 * step and value down to the bar, while Refresh divides the value's half between number and bar
 * and picks the bitmaps. In the selecting row control also runs the other way: the focused bar
 * signals a change, and DoValueChanged carries it to the text, the option's setting and the
 * listeners.
 */
#include "menus/rows/AdjustItemSlider.h"

#include "facade/optiondb/OptionClient.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/ThirdMenuBitmaps.h"

namespace MenuSystem {

namespace {

constexpr int32_t NumberWidth = 43;
constexpr int32_t BarGap = 5;
constexpr int32_t BarRightMargin = 11;

}  // namespace

AdjustItemSlider::AdjustItemSlider()
{
    Slider->OnSetBounds({293, 3, 479, 23});
    Slider->OnSetBgImageBitmap(&Bitmaps::SliderBgFrame);
    Slider->OnSetIndicatorImageBitmap(&Bitmaps::SliderIndicator);
    Add(Slider);
    OnSetValueString("0");
}

void AdjustItemSlider::OnSetSliderMiddlePoint(bool value)
{
    SliderMiddlePoint = value;
    PostRefresh();
}

void AdjustItemSlider::OnSetSliderVisible(bool value)
{
    SliderVisible = value;
    PostRefresh();
}

void AdjustItemSlider::OnSetMax(int32_t value)
{
    SubMenuItemAdjust::OnSetMax(value);
    Slider->Max = value;
}

void AdjustItemSlider::OnSetMin(int32_t value)
{
    SubMenuItemAdjust::OnSetMin(value);
    Slider->Min = value;
}

void AdjustItemSlider::OnSetValue(int32_t value)
{
    SubMenuItemAdjust::OnSetValue(value);
    // Passes on the stored Value rather than the argument, so the bar gets the number the base row
    // settled on.
    Slider->OnSetValue(Value);
}

void AdjustItemSlider::OnSetStep(int32_t value)
{
    SubMenuItemAdjust::OnSetStep(value);
    Slider->Step = value;
}

void AdjustItemSlider::Refresh()
{
    SubMenuItemAdjust::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect value = ValueText->OnGetBounds();
    if (SliderVisible) {
        // Both branches keep value.Left and move only the right edge, so the number's left edge
        // does not drift when the row is refreshed again or the bar is switched on or off.
        ValueText->OnSetBounds({value.Left, value.Top, value.Left + NumberWidth, value.Bottom});
        ValueText->OnSetAlignH(Views::AlignRight);
        const int32_t barHeight = Slider->OnGetSize().Y;
        const int32_t left = value.Left + NumberWidth + BarGap;
        // In a row 25 high with the bar 20 high, top is (25 - 20) / 2 + 1 = 3, so the bar spans 3
        // to 23. With the value at 245 in a 490-wide row, it runs from 245 + 43 + 5 = 293 to 490 -
        // 11 = 479.
        const int32_t top = (size.Y - barHeight) / 2 + 1;
        Slider->OnSetBounds({left, top, size.X - BarRightMargin, top + barHeight});
        Slider->OnSetVisible(true);
    } else {
        Slider->OnSetVisible(false);
        ValueText->OnSetBounds({value.Left, value.Top, size.X, value.Bottom});
        ValueText->OnSetAlignH(Views::AlignCenter);
    }
    if (OnGetIsDisabled()) {
        Slider->OnSetBgImageBitmap(SliderMiddlePoint ? &Bitmaps::GraySliderBgFrame : &Bitmaps::GraySliderBgFrameNoY);
        Slider->OnSetIndicatorImageBitmap(&Bitmaps::GraySliderIndicator);
    } else {
        Slider->OnSetBgImageBitmap(SliderMiddlePoint ? &Bitmaps::SliderBgFrame : &Bitmaps::SliderBgFrameNoY);
        Slider->OnSetIndicatorImageBitmap(&Bitmaps::SliderIndicator);
    }
}

AdjustItemSliderSelect::AdjustItemSliderSelect()
{
    Slider->OnValueChanged = Kit::SlotOf(this, &AdjustItemSliderSelect::DoValueChanged);
}

void AdjustItemSliderSelect::HandleFocus(bool focused)
{
    AdjustItemSlider::HandleFocus(focused);
    // Null clears the inner focus, so a bar focused before the row was greyed does not keep it.
    if (focused)
        OnSetFocus(OnGetIsDisabled() ? nullptr : Slider.Get());
}

void AdjustItemSliderSelect::DoValueChanged(Kit::XObject*)
{
    const int32_t value = Slider->OnGetValue();
    // Sets only the text: OnSetValue would set the bar again from inside the bar's own signal.
    OnSetValueString(Kit::String::FromInt(value));
    OptionDatabase::OptionClient().ChangeSlider(OptionType, value, false);
    OptionDatabase::OptionClient().ReportChange(OptionType);
    Kit::Signal(OnResetTimeout, this);
    Kit::Signal(OnValueChanged, this);
}

}  // namespace MenuSystem
