/*
 * Shows a number and a slider beside a row's caption, and in the Select variant writes the
 * slider's moves to the option database. The form sets range and position through the setters,
 * which keep the row's fields and the inner slider in step. A move by the user comes back through
 * DoValueChanged, which updates the number, stores and reports the option, then signals the form.
 */
#include "nonmenu/quick/QuickSliderItem.h"

#include "facade/optiondb/OptionClient.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

namespace QuickMenu {

namespace {

// Two pixels more than the row's first design, so that "Profundidad de 2D
// a 3D" fits; the number beside it is right-aligned at x 194.
constexpr int32_t CaptionRight = 172;
constexpr int32_t ValueLeft = 150;
constexpr int32_t ValueRight = 194;

}  // namespace

QuickSliderItem::QuickSliderItem()
{
    // Key code 0 turns off the activation test in QuickMenuItem's key handler.
    OnSetActivateKey(0);
    ValueText->OnSetBounds({164, 2, 194, 26});
    ValueText->OnSetAlignH(Views::AlignRight);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetEllipsis(true);
    ValueText->OnSetString("0");
    Slider->OnSetBounds({200, 7, 322, 19});
    Add(ValueText);
    Add(Slider);
}

Kit::XObject* QuickSliderItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (Kit::XObject* handled = HandleValueRowKeys(key))
        return handled;
    return QuickMenuItem::HandleKeyDown(key);
}

void QuickSliderItem::Refresh()
{
    // The base call comes first because it stretches the caption to the row's full width, which is
    // then cut back to 172.
    QuickMenuItem::Refresh();
    const Kit::Rect caption = Caption->OnGetBounds();
    Caption->OnSetBounds({caption.Left, caption.Top, CaptionRight, caption.Bottom});
    // The number is right-aligned at x 194; its box reaches under the
    // caption's end so that a three-digit value in the focused font fits.
    ValueText->OnSetBounds({ValueLeft, caption.Top, ValueRight, caption.Bottom});
    FollowCaptionLook(ValueText.Get());
}

void QuickSliderItem::OnSetSliderMiddlePoint(bool value)
{
    SliderMiddlePoint = value;
    Kit::PostSignal(Kit::SlotOf(this, &QuickSliderItem::RefreshSlot), this);
}

void QuickSliderItem::OnSetSliderVisible(bool value)
{
    SliderVisible = value;
    Kit::PostSignal(Kit::SlotOf(this, &QuickSliderItem::RefreshSlot), this);
}

void QuickSliderItem::OnSetValueString(Kit::String text)
{
    ValueString = text;
    ValueText->OnSetString(text);
}

void QuickSliderItem::OnSetMax(int32_t value)
{
    Max = value;
    Slider->Max = value;
}

void QuickSliderItem::OnSetMin(int32_t value)
{
    Min = value;
    Slider->Min = value;
}

void QuickSliderItem::OnSetStep(int32_t value)
{
    Step = value;
    Slider->Step = value;
}

void QuickSliderItem::OnSetValue(int32_t value)
{
    // With a range of 0 to 20, 35 becomes 20 and -5 becomes 0. Max and Min must therefore be set
    // beforehand, as their setters do not clamp a value already held.
    if (value > Max)
        value = Max;
    if (value < Min)
        value = Min;
    Value = value;
    OnSetValueString(Kit::String::FromInt(value));
    Slider->OnSetValue(value);
}

void QuickSliderItem::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

QuickSliderItemSelect::QuickSliderItemSelect()
{
    Slider->OnValueChanged = Kit::SlotOf(this, &QuickSliderItemSelect::DoValueChanged);
}

void QuickSliderItemSelect::HandleFocus(bool focused)
{
    QuickSliderItem::HandleFocus(focused);
    // The focus passes on to the inner slider; a greyed row passes null, so its slider does not
    // take it.
    if (focused)
        OnSetFocus(OnGetIsDisabled() ? nullptr : Slider.Get());
}

void QuickSliderItemSelect::DoValueChanged(Kit::XObject*)
{
    const int32_t value = Slider->OnGetValue();
    // Only the text is set, since OnSetValue would write back to the slider whose change is being
    // handled.
    ValueText->OnSetString(Kit::String::FromInt(value));
    // Stored before it is reported, so that a form rereading the option on the report finds the
    // new value.
    OptionDatabase::OptionClient().ChangeSlider(OptionType, value, false);
    OptionDatabase::OptionClient().ReportChange(OptionType);
    Kit::Signal(OnResetTimeout, this);
    Kit::Signal(OnValueChanged, this);
}

}  // namespace QuickMenu
