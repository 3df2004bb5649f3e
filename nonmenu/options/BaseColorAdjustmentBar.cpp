/*
 * Corrects one base colour through three numbers side by side. The constructor builds the swatch,
 * headings and items; Initialize takes the hue option id from the parameter, and OnSetOptionType
 * spreads it over the items, which load and write their own settings. The bar itself answers left,
 * right and OK, while up and down are the work of the focused item, which reports back through its
 * OnResetTimeout slot. Headings and their texts are paired by index, so both must keep one order.
 */
#include "nonmenu/options/BaseColorAdjustmentBar.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/OptionWidgets.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>
#include <cstdint>

namespace NonMenuSystem {

namespace {

// The swatch of each colour's hue option.
struct SwatchColor {
    // Compared for equality with the id given to OnSetOptionType, so the swatch changes only for
    // an id listed here.
    int32_t HueOption;
    Graphics::Color Color;
};
constexpr std::array<SwatchColor, 6> Swatches {{
    {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE, Colors::Red},
    {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_GREEN_HUE, Colors::Green},
    {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_BLUE_HUE, Colors::Blue},
    {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_HUE, Colors::Yellow},
    {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_MAGENTA_HUE, Colors::Magenta},
    {RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_CYAN_HUE, Colors::Cyan},
}};

// The column headings over the three numbers, each as wide as its number's
// column so that the three never run together.
struct Heading {
    const Resources::StringConstant* Text;
    Kit::Rect Bounds;
};
constexpr std::array<Heading, 3> Headings {{
    {&Strings::SID_HUE, {200, 11, 300, 35}},
    {&Strings::SID_SATURATION, {310, 11, 410, 35}},
    {&Strings::SID_BRIGHTNESS, {420, 11, 520, 35}},
}};
// Each box is 100 by 37, the item's own Width and Height, with 10 pixels between columns; the tops
// at 35 meet the bottoms of the headings.
constexpr std::array<Kit::Rect, 3> ItemBounds {{{200, 35, 300, 72}, {310, 35, 410, 72}, {420, 35, 520, 72}}};

constexpr Kit::Rect SwatchBounds {20, 38, 50, 68};

}  // namespace

BaseColorAdjustmentBar::BaseColorAdjustmentBar()
{
    ColorName->OnSetBounds({60, 44, 120, 66});
    ColorName->OnSetFont(Fonts::MediumFont);
    ColorName->OnSetString(OptionDatabase::TextOf(&Strings::SID_RED));
    ColorName->OnSetAlignH(Views::AlignLeft);
    ColorName->OnSetAlignV(Views::AlignMiddle);
    ColorName->OnSetAutoSize(true);
    ColorName->OnSetColor(Colors::StandardTextColor);
    Add(ColorName);
    Swatch->OnSetBounds(SwatchBounds);
    Swatch->OnSetColor(Colors::Red);
    Add(Swatch);
    SwatchBorder->OnSetBounds(SwatchBounds);
    SwatchBorder->OnSetWidth(1);
    SwatchBorder->OnSetColor(Colors::StandardTextColor);
    Add(SwatchBorder);
    for (const Heading& heading : Headings) {
        auto* text = Kit::New<Views::Text>();
        text->OnSetBounds(heading.Bounds);
        text->OnSetFont(Fonts::MediumFont);
        text->OnSetString(OptionDatabase::TextOf(heading.Text));
        text->OnSetAlignH(Views::AlignCenter);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetColor(Colors::DialogInfoTextColor);
        // Appended in the order of Headings, which ReInit depends on when it gives text i the
        // string of heading i.
        HeadingTexts.Append(text);
        Add(text);
    }
    for (const Kit::Rect& bounds : ItemBounds) {
        auto* item = Kit::New<BaseColorAdjustItem>();
        item->OnSetBounds(bounds);
        // The item consumes up and down itself, so this slot is how a change of value restarts the
        // bar's time-out.
        item->OnResetTimeout = Kit::SlotOf(this, &BaseColorAdjustmentBar::ResetTimeout);
        Items.Append(item);
        Add(item);
    }
    // Items must be filled by now; the hue number, first in the list, starts with the focus.
    OnSetFocus(Items[0]);

    OnSetBounds({0, 0, 540, 80});
    OnSetWidgetOrigin({5, 455});
    OnSetWinID(WinIDs::WIN_ID_BaseColorAdjustmentBar);
    OnSetPrevState(FormClass(::NonMenuSystem::Form::BaseColorAdjustmentMenu));
}

void BaseColorAdjustmentBar::ReInit()
{
    BorderWidgetClass::ReInit();
    // Only the strings are fetched again; the text objects stay, with their bounds, font and
    // colour.
    for (size_t i = 0; i < Headings.size(); ++i)
        HeadingTexts[static_cast<int>(i)]->OnSetString(OptionDatabase::TextOf(Headings[i].Text));
}

void BaseColorAdjustmentBar::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    // A null parameter, or data of another type, leaves the bar on the option it already has.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OnSetOptionType(box->Value);
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(HelpMask, RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ADJUST));
}

// The items get consecutive ids, capped so that the sum cannot overflow: for INT32_MAX - 1 they
// get INT32_MAX - 1, INT32_MAX and INT32_MAX.
void BaseColorAdjustmentBar::OnSetOptionType(int32_t id)
{
    OptionType = id;
    OptionDatabase::OptionDataClass* record = FindOption(id);
    // An id without a slider record keeps the former name, and one that is not in Swatches keeps
    // the former colour.
    if (ShowSliderRecord(record))
        ColorName->OnSetString(record->Name);
    for (const SwatchColor& swatch : Swatches)
        if (swatch.HueOption == id)
            Swatch->OnSetColor(swatch.Color);
    // The three numbers are the options after the hue option; an id from
    // outside so large that none follow it names no option for them.
    for (int32_t i = 0; i < Items.Count(); ++i)
        Items[i]->OnSetOptionType(id <= INT32_MAX - i ? id + i : INT32_MAX);
}

Kit::XObject* BaseColorAdjustmentBar::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        // The flag is true for right and false for left, so one call serves both directions.
        StepFocus(*this, Items, key.Code == Core::KEY_RIGHT);
        ResetTimeout();
        return this;
    // OK is consumed without further work, since each step was already written when it was made.
    case Core::KEY_OK:
        ResetTimeout();
        return this;
    default:
        return BorderWidgetClass::HandleKeyDown(key);
    }
}

}  // namespace NonMenuSystem
