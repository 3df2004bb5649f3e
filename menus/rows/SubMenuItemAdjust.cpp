/*
 * Shows a caption in the left half of a row and a number in the right half. A number comes in
 * through OnSetValue, which clamps and stores it, then hands its decimal text to OnSetValueString,
 * where the stored string and the text view are set together. Keys are offered to
 * HandleValueRowKeys first and reach the base row only when it returns null. Refresh builds on the
 * caption bounds that the base row's Refresh leaves, so the base must run first.
 */
#include "menus/rows/SubMenuItemAdjust.h"

#include "core/button/CaptionFont.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/rows/RowLayout.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/ThirdMenuBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

// The value text's top, level with the caption's: the row's whole height,
// which holds the face's ascent and descent.
constexpr int32_t ValueTop = 0;

}  // namespace

SubMenuItemAdjust::SubMenuItemAdjust()
{
    ValueText->OnSetBounds({299, 0, 482, 25});
    ValueText->OnSetAlignH(Views::AlignCenter);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetEllipsis(true);
    ValueText->OnSetFont(Fonts::MediumFont);
    Add(ValueText);

    OnSetActivateKey(0);
    Disabled_BackgroundColor = 0;
    Default_BackgroundColor = 0;
    Nonfocused_BackgroundColor = 0;
    Focused_BackgroundColor = 0;
    Disabled_Bitmap = &Bitmaps::OptionButtonNonFocused;
    Default_Bitmap = &Bitmaps::OptionButtonNonFocused;
    Nonfocused_Bitmap = &Bitmaps::OptionButtonNonFocused;
    Focused_Bitmap = &Bitmaps::OptionButtonFocused;
    HelpString = RuziRiv::HelpLabels(Strings::SID_EDIT, Strings::SID_BACK);
    HelpMask = NonMenuSystem::HelpLR | NonMenuSystem::HelpReturn;
}

Kit::XObject* SubMenuItemAdjust::HandleKeyDown(Core::KeyEvent& key)
{
    if (Kit::XObject* handled = HandleValueRowKeys(key))
        return handled;
    return SubMenuItem::HandleKeyDown(key);
}

// Stores the limit only: Value is not clamped again until the next OnSetValue, so set the limits
// before the value.
void SubMenuItemAdjust::OnSetMax(int32_t value)
{
    Max = value;
}

void SubMenuItemAdjust::OnSetMin(int32_t value)
{
    Min = value;
}

void SubMenuItemAdjust::OnSetStep(int32_t value)
{
    Step = value;
}

void SubMenuItemAdjust::OnSetValue(int32_t value)
{
    int32_t result = value;
    // With Min 0 and Max 100, 130 becomes 100, -5 becomes 0 and 40 stays 40.
    if (value > Max)
        result = Max;
    else if (value < Min)
        result = Min;
    Value = result;
    OnSetValueString(Kit::String::FromInt(result));
}

// Changes only what is shown; Value keeps its number.
void SubMenuItemAdjust::OnSetValueString(Kit::String text)
{
    ValueString = text;
    ValueText->OnSetString(text);
}

void SubMenuItemAdjust::OnSetTextColor(Graphics::Color color)
{
    SubMenuItem::OnSetTextColor(color);
    ValueText->OnSetColor(color);
}

void SubMenuItemAdjust::Refresh()
{
    SubMenuItem::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect caption = Caption->OnGetBounds();
    const Resources::FontStyle font = OnGetTextFont();
    // The caption's width is what is left of its half after its own left offset and the gap. Only
    // the caption may get the fitted font; the value text keeps the row's font.
    const Resources::FontStyle fitted = ::Button::CaptionFontToFit(
        font, OnGetText().View(), size.X / 2 - caption.Left - RowLayout::CaptionGap, RowLayout::SmallestCaption);
    if (!(Caption->OnGetFont() == fitted))
        Caption->OnSetFont(fitted);
    Caption->OnSetBounds({caption.Left, caption.Top, size.X / 2, caption.Bottom});
    ValueText->OnSetBounds({size.X / 2, ValueTop, size.X, size.Y});
    if (!(ValueText->OnGetFont() == font))
        ValueText->OnSetFont(font);
    if (ValueText->OnGetColor() != Caption->OnGetColor())
        ValueText->OnSetColor(Caption->OnGetColor());
}

}  // namespace MenuSystem
