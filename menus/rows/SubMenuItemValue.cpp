/*
 * Lays out a row as caption, left arrow, value text and right arrow, and keeps the arrows in step
 * with focus and the greyed state. HandleFocus and RefreshCtrlState both run the base row's part
 * first and then set the arrows through ShowArrows. Refresh starts from the caption bounds the
 * base row leaves, picks one split position, and places the other views from that. Value and its
 * text are set separately here: OnSetValue stores a number and does not touch the string shown.
 */
#include "menus/rows/SubMenuItemValue.h"

#include "core/button/CaptionFont.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/rows/RowLayout.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/ThirdMenuBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace MenuSystem {

namespace {

// Room kept for the value and its arrows when a long caption widens its part.
constexpr int32_t ValueRoom = 170;

}  // namespace

SubMenuItemValue::SubMenuItemValue()
{
    ValueText->OnSetBounds({299, 0, 482, 25});
    ValueText->OnSetAlignH(Views::AlignCenter);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetEllipsis(true);
    ValueText->OnSetFont(Fonts::MediumFont);
    // The field's initial string does not reach the view by itself, so it is passed on here.
    ValueText->OnSetString(ValueString);
    LeftArrow->OnSetBitmap(&Bitmaps::OptionButtonLeftArrow);
    LeftArrow->OnSetAutoSize(true);
    LeftArrow->OnSetVisible(false);
    RightArrow->OnSetBitmap(&Bitmaps::OptionButtonRightArrow);
    RightArrow->OnSetAlignH(Views::AlignRight);
    RightArrow->OnSetAutoSize(true);
    RightArrow->OnSetVisible(false);
    Add(ValueText);
    Add(LeftArrow);
    Add(RightArrow);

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

void SubMenuItemValue::OnSetValueString(Kit::String text)
{
    ValueString = text;
    ValueText->OnSetString(text);
}

Kit::XObject* SubMenuItemValue::HandleKeyDown(Core::KeyEvent& key)
{
    if (Kit::XObject* handled = HandleValueRowKeys(key))
        return handled;
    return SubMenuItem::HandleKeyDown(key);
}

void SubMenuItemValue::ShowArrows(bool shown)
{
    LeftArrow->OnSetVisible(shown);
    RightArrow->OnSetVisible(shown);
}

void SubMenuItemValue::HandleFocus(bool focused)
{
    SubMenuItem::HandleFocus(focused);
    ShowArrows(focused);
}

void SubMenuItemValue::RefreshCtrlState(uint16_t state)
{
    SubMenuItem::RefreshCtrlState(state);
    // Other states leave the arrows as they are; hiding them when the focus goes is HandleFocus's
    // part.
    if (state == Forms::CtrlStateFocused)
        ShowArrows(!OnGetIsDisabled());
}

void SubMenuItemValue::OnSetTextColor(Graphics::Color color)
{
    SubMenuItem::OnSetTextColor(color);
    ValueText->OnSetColor(color);
}

void SubMenuItemValue::Refresh()
{
    SubMenuItem::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect caption = Caption->OnGetBounds();
    // The caption takes the left half; a longer one (in French or Spanish,
    // say) moves the value's part right, as far as the value's room allows,
    // and then takes a smaller font, so that it never runs into the value or
    // its arrows.
    const Resources::FontStyle font = OnGetTextFont();
    const Graphics::Font* face = Graphics::FontEngine::Instance().Get(font);
    const Kit::String text = OnGetText();
    // The width is measured in the row's full-size font, before any shrinking. Without a face it
    // counts as 0, and the split then rests on the offset and gap alone.
    const int32_t needs = caption.Left + (face ? face->TextWidth(text.View()) : 0) + RowLayout::CaptionGap;
    // In a row 490 wide the split lies between 245 and 320 (490 - 170): a need of 200 gives 245,
    // 280 gives 280, and 400 gives 320 with a smaller caption font. The inner max keeps the upper
    // bound from falling below the lower one in rows narrower than 340, which std::clamp does not
    // allow.
    const int32_t split = std::clamp(needs, size.X / 2, std::max(size.X / 2, size.X - ValueRoom));
    const Resources::FontStyle fitted = ::Button::CaptionFontToFit(
        font, text.View(), split - caption.Left - RowLayout::CaptionGap, RowLayout::SmallestCaption);
    if (!(Caption->OnGetFont() == fitted))
        Caption->OnSetFont(fitted);
    Caption->OnSetBounds({caption.Left, caption.Top, split, caption.Bottom});
    ValueText->OnSetBounds({split, caption.Top, size.X, caption.Top + caption.Height()});
    const Kit::Point left = LeftArrow->OnGetSize();
    const Kit::Point right = RightArrow->OnGetSize();
    const int32_t leftX = split + RowLayout::ArrowInset;
    // Centred by height: an arrow 15 high in a row 25 high starts at 5.
    const int32_t leftTop = (size.Y - left.Y) / 2;
    LeftArrow->OnSetBounds({leftX, leftTop, leftX + left.X, leftTop + left.Y});
    const int32_t rightTop = (size.Y - right.Y) / 2;
    // Placed from the row's right edge, so a moved split shifts the left arrow but not this one.
    RightArrow->OnSetBounds(
        {size.X - right.X - RowLayout::ArrowInset, rightTop, size.X - RowLayout::ArrowInset, rightTop + right.Y});
    if (!(ValueText->OnGetFont() == font))
        ValueText->OnSetFont(font);
    if (ValueText->OnGetColor() != Caption->OnGetColor())
        ValueText->OnSetColor(Caption->OnGetColor());
}

}  // namespace MenuSystem
