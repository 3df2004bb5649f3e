#pragma once

#include "core/primitives/KeyRoutingParameter.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/views/Text.h"
#include "nonmenu/options/OptionWidgets.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/winids/WinIDs.h"

#include <cstdint>
#include <optional>

// What the adjustment bar and its framed twin of the classic menus
// (AdjustmentBar, AdjustmentBarZorn) do alike; they differ in their base
// class and slider and in the numbers of their layout. A Bar has the
// Slider, the ValueText beside it, the OptionType it steps, OnSetCaption and
// DoValueChanged.
namespace NonMenuSystem::AdjustmentBars {

// Puts the bar together: its slider's steps go to DoValueChanged, the number
// beside it ("0", right-aligned in the medium font) stands at `number`, the
// slider has the focus, and the bar (`bounds`, at `origin`) takes the
// adjustment bars' window id and layer.
template <class Bar>
void Build(Bar& bar, Kit::Rect number, Kit::Rect bounds, Kit::Point origin)
{
    bar.Slider->OnValueChanged = Kit::SlotOf(&bar, &Bar::DoValueChanged);
    Views::Text& text = *bar.ValueText;
    text.OnSetBounds(number);
    text.OnSetFont(Fonts::MediumFont);
    text.OnSetString("0");
    text.OnSetAlignH(Views::AlignRight);
    text.OnSetAlignV(Views::AlignMiddle);
    text.OnSetColor(Colors::StandardTextColor);
    bar.Add(bar.Slider);
    bar.Add(bar.ValueText);
    bar.OnSetFocus(bar.Slider);
    bar.OnSetBounds(bounds);
    bar.OnSetWidgetOrigin(origin);
    bar.OnSetWinID(WinIDs::WIN_ID_AdjustmentBar);
    bar.OnSetLayer(Layers::LAYER_F);
}

// Loads option `id` into the bar: its slider's range and position, the
// number and the caption; the bar keeps the id either way.
template <class Bar>
void LoadOption(Bar& bar, int32_t id)
{
    bar.OptionType = id;
    Kit::String caption;
    if (LoadSlider(id, *bar.Slider, *bar.ValueText, caption))
        bar.OnSetCaption(caption);
}

// What the bar was opened with: loads the option of the RuziRiv::UserRefInt
// and answers its flag (a slider with a middle mark); nothing without one.
template <class Bar>
std::optional<bool> Open(Bar& bar, Primitives::KeyRoutingParameter* parameter)
{
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    if (!box)
        return std::nullopt;
    LoadOption(bar, box->Value);
    return box->Flag;
}

// A step of the slider: shows its value, writes it and restarts the bar's
// time-out.
template <class Bar>
void Step(Bar& bar)
{
    bar.ValueText->OnSetString(Kit::String::FromInt(bar.Slider->OnGetValue()));
    WriteSliderPosition(bar.OptionType, bar.Slider->OnGetValue());
    bar.ResetTimeout();
}

}  // namespace NonMenuSystem::AdjustmentBars
