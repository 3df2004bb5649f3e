/*
 * Steps an option's number with left and right and shows it between two arrows. OnSetOptionType
 * loads the caption, limits, step and position; from then on each new value passes through
 * OnSetValue, which clamps it, sets the arrows and updates the text. HandleKeyDown writes the
 * clamped result and restarts the time-out. The ExitedByUp and ExitedByDown flags link the two
 * halves of leaving: they go to LeaveOnKey on a key press and to ReopenPrevState when the previous
 * state is entered.
 */
#include "nonmenu/options/NoSliderAdjustmentBar.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/OptionWidgets.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace NonMenuSystem {

namespace {

constexpr int32_t CaptionLeft = 20;
constexpr int32_t CaptionTop = 3;

}  // namespace

NoSliderAdjustmentBar::NoSliderAdjustmentBar()
{
    ValueText->OnSetFont(Fonts::MediumFont);
    ValueText->OnSetString("0");
    ValueText->OnSetAlignH(Views::AlignCenter);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetColor(Colors::StandardTextColor);
    LeftArrow->OnSetBitmap(&Bitmaps::ToggleButtonLeftArrow);
    LeftArrow->OnSetAutoSize(true);
    RightArrow->OnSetBitmap(&Bitmaps::ToggleButtonRightArrow);
    RightArrow->OnSetAutoSize(true);
    Add(ValueText);
    Add(LeftArrow);
    Add(RightArrow);

    OnSetBounds({0, 0, 490, 25});
    OnSetWidgetOrigin({10, 504});
    OnSetLayer(Layers::LAYER_F);
    OnTimeOut = Kit::SlotOf(this, &NoSliderAdjustmentBar::LeaveOnTimeOut);
    // Comes after the bounds, from which the layout is worked out: at 490 by 25 the caption gets
    // {20, 3, 245, 25} and the number {245, 3, 490, 25}.
    NoSliderAdjustmentBar::Refresh();
}

void NoSliderAdjustmentBar::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OnSetOptionType(box->Value);
}

void NoSliderAdjustmentBar::OnSetOptionType(int32_t id)
{
    OptionType = id;
    const OptionDatabase::SliderOptionView view = OptionDatabase::OptionClient().ShowSlider(id);
    // An unknown id is still kept in OptionType, but the caption, limits and value stay as they
    // were.
    if (!view.Found)
        return;
    OnSetCaption(view.Caption);
    // Limits before the value: against the default Max of 10, a stored position of 50 would be cut
    // to 10.
    Max = view.Max;
    Min = view.Min;
    Step = view.Step;
    OnSetValue(view.Position);
}

void NoSliderAdjustmentBar::OnSetValue(int32_t value)
{
    // Strictly inside the range both arrows show. For 0..10, a value of 5 shows both, -3 becomes 0
    // and hides the left arrow, and 12 becomes 10 and hides the right one.
    if (Min < value && value < Max) {
        Value = value;
        LeftArrow->OnSetVisible(true);
        RightArrow->OnSetVisible(true);
    } else if (value <= Min && Min < Max) {
        Value = Min;
        LeftArrow->OnSetVisible(false);
        RightArrow->OnSetVisible(true);
    } else {
        Value = Max;
        LeftArrow->OnSetVisible(true);
        RightArrow->OnSetVisible(false);
    }
    OnSetValueString(Kit::String::FromInt(Value));
}

void NoSliderAdjustmentBar::OnSetValueString(Kit::String text)
{
    // Keeps the stored string and the visible text alike; Value is not touched, so a caller can
    // show other words for the same number.
    ValueString = text;
    ValueText->OnSetString(text);
}

Kit::XObject* NoSliderAdjustmentBar::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        // Summed in 64 bits: a step past the int32 range stays at the end.
        const int64_t next = int64_t {Value} + (key.Code == Core::KEY_RIGHT ? Step : -int64_t {Step});
        OnSetValue(static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
        // Writes the member rather than the raw sum, so the setting gets the clamped number: from
        // 9 with Step 4 and Max 10, right stores 10, not 13.
        WriteSliderPosition(OptionType, Value);
        ResetTimeout();
        return this;
    }
    // Tried only after left and right, and before the base class, which sees just the keys that do
    // not leave the bar.
    if (LeaveOnKey(*this, key.Code, ExitedByUp, ExitedByDown))
        return this;
    return BorderWidgetClass::HandleKeyDown(key);
}

void NoSliderAdjustmentBar::EnterPrevState()
{
    ReopenPrevState(this, ExitedByUp, ExitedByDown);
}

void NoSliderAdjustmentBar::LeaveOnTimeOut(Kit::XObject*)
{
    // A time-out takes the same way out as EnterPrevState, with the exit flags as they stand.
    EnterPrevState();
}

void NoSliderAdjustmentBar::Refresh()
{
    BorderWidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    CaptionText->OnSetBounds({CaptionLeft, CaptionTop, size.X / 2, size.Y});
    const Kit::Rect caption = CaptionText->OnGetBounds();
    // The number takes the right half and copies the caption's top and bottom, so both share one
    // line; the arrows are then placed from the number's bounds and must come last.
    ValueText->OnSetBounds({size.X / 2, caption.Top, size.X, caption.Bottom});
    PlaceValueArrows(*LeftArrow, *RightArrow, ValueText->OnGetBounds());
}

}  // namespace NonMenuSystem
