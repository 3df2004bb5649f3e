/*
 * Steps one signed number with the up and down keys and stores each result at once.
 * OnSetOptionType loads the range, step and value from the option's record; a key press then runs
 * through OnSetValue, which clamps and shows the number, and ChangeValue, which writes it, before
 * the owner is signalled. An option has to be bound, or a step set, before the keys have an
 * effect, because Step starts at 0.
 */
#include "nonmenu/options/BaseColorAdjustItem.h"

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/OptionWidgets.h"
#include "resources/bitmaps/Bitmaps.h"

#include <algorithm>
#include <cstdint>

namespace NonMenuSystem {

namespace {

constexpr int32_t NumberTop = 6;
constexpr int32_t NumberHeight = 25;

// The view kept at its horizontal place, moved to the number's band.
void PlaceInBand(Core::View& view)
{
    const Kit::Rect bounds = view.OnGetBounds();
    view.OnSetBounds({bounds.Left, NumberTop, bounds.Right, NumberTop + NumberHeight});
}

}  // namespace

BaseColorAdjustItem::BaseColorAdjustItem()
{
    OnSetText("+1");
    OnSetActivateKey(0);
    for (Views::Image* arrow : {UpArrow.Get(), DownArrow.Get()}) {
        arrow->OnSetAutoSize(true);
        arrow->OnSetVisible(false);
        Add(arrow);
    }
    UpArrow->OnSetBitmap(&Bitmaps::BaseColorAdjustUpArrow);
    DownArrow->OnSetBitmap(&Bitmaps::BaseColorAdjustDownArrow);
    OnSetBounds({0, 0, Width, Height});
}

void BaseColorAdjustItem::OnSetOptionType(int32_t id)
{
    OptionType = id;
    OptionDatabase::SliderCourier* courier = ShowSliderRecord(FindOption(id));
    if (!courier)
        return;
    // The limits go in before the value, since OnSetValue clamps to whatever Max and Min hold:
    // against the default 0..100 a stored -20 would turn into 0.
    Max = courier->Max;
    Min = courier->Min;
    Step = courier->Step;
    OnSetValue(courier->Value);
}

void BaseColorAdjustItem::OnSetValue(int32_t value)
{
    if (value > Max)
        value = Max;
    // Min is checked last, so it wins if the two limits ever cross.
    if (value < Min)
        value = Min;
    Value = value;
    OnSetText(Kit::String::FromInt(Value, 0, u' ', Value > 0));
}

void BaseColorAdjustItem::ChangeValue()
{
    OptionDatabase::OptionDataClass* record = FindOption(OptionType);
    if (record && record->RefValue)
        record->RefValue.Set(Value);
    MarkOptionChange(OptionType);
}

Kit::XObject* BaseColorAdjustItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code != Core::KEY_UP && key.Code != Core::KEY_DOWN)
        return RuziRiv::Button::HandleKeyDown(key);
    // In 64 bits: a step from a value near the ends of the range cannot wrap.
    const int64_t next = int64_t {Value} + (key.Code == Core::KEY_UP ? Step : -int64_t {Step});
    // This clamp only makes the number fit the cast; OnSetValue then applies the option's own
    // limits. With Value 98, Step 5 and Max 100, up gives 103, which becomes 100, and ChangeValue
    // writes that 100.
    OnSetValue(static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
    ChangeValue();
    Kit::Signal(OnResetTimeout, this);
    return this;
}

void BaseColorAdjustItem::HandleFocus(bool focused)
{
    RuziRiv::Button::HandleFocus(focused);
    UpArrow->OnSetVisible(focused);
    DownArrow->OnSetVisible(focused);
}

void BaseColorAdjustItem::Refresh()
{
    RuziRiv::Button::Refresh();
    // Has to follow the button's own layout, because it replaces the vertical places set there:
    // top 6, bottom 31.
    for (Core::View* view : {static_cast<Core::View*>(BgFrame.Get()), static_cast<Core::View*>(BgImage.Get()),
                             static_cast<Core::View*>(BgRectangle.Get()), static_cast<Core::View*>(Caption.Get())})
        PlaceInBand(*view);
    const Kit::Point size = OnGetSize();
    const Kit::Point up = UpArrow->OnGetSize();
    const Kit::Point down = DownArrow->OnGetSize();
    UpArrow->OnSetOrigin({(size.X - up.X) / 2, 0});
    DownArrow->OnSetOrigin({(size.X - down.X) / 2, size.Y - down.Y});
}

}  // namespace NonMenuSystem
