#include "nonmenu/quick/QuickOptionItem.h"

#include "core/button/CaptionFont.h"
#include "facade/optiondb/OptionClient.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"

namespace QuickMenu {

namespace {

// The caption ends 45 pixels further right than the 170 of the row's first
// design, so that the longest French and Spanish captions ("Imagen izquierda
// y derecha") fit; the values are short enough for the rest of the row.
constexpr int32_t CaptionRight = 215;
constexpr int32_t LeftArrowGap = 5;
constexpr int32_t RightArrowInset = 8;

}  // namespace

QuickOptionItem::QuickOptionItem()
{
    OnSetActivateKey(0);
    ValueText->OnSetBounds({180, 0, 355, 25});
    ValueText->OnSetAlignH(Views::AlignCenter);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetEllipsis(true);
    ValueText->OnSetString(ValueString);
    LeftArrow->OnSetBitmap(&Bitmaps::ToggleButtonLeftArrow);
    LeftArrow->OnSetAutoSize(true);
    LeftArrow->OnSetVisible(false);
    RightArrow->OnSetBitmap(&Bitmaps::ToggleButtonRightArrow);
    RightArrow->OnSetAutoSize(true);
    RightArrow->OnSetAlignH(Views::AlignRight);
    RightArrow->OnSetVisible(false);
    Add(ValueText);
    Add(LeftArrow);
    Add(RightArrow);
}

void QuickOptionItem::OnSetValueString(Kit::String text)
{
    ValueString = text;
    ValueText->OnSetString(text);
    FitValue();
}

Kit::XObject* QuickOptionItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (Kit::XObject* handled = HandleValueRowKeys(key))
        return handled;
    return QuickMenuItem::HandleKeyDown(key);
}

void QuickOptionItem::ShowArrows(bool shown)
{
    LeftArrow->OnSetVisible(shown);
    RightArrow->OnSetVisible(shown);
}

void QuickOptionItem::HandleFocus(bool focused)
{
    QuickMenuItem::HandleFocus(focused);
    ShowArrows(focused);
}

void QuickOptionItem::RefreshCtrlState(uint16_t state)
{
    QuickMenuItem::RefreshCtrlState(state);
    if (state == Forms::CtrlStateFocused)
        ShowArrows(!OnGetIsDisabled());
}

void QuickOptionItem::Refresh()
{
    QuickMenuItem::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect caption = Caption->OnGetBounds();
    Caption->OnSetBounds({caption.Left, caption.Top, CaptionRight, caption.Bottom});
    const Kit::Point left = LeftArrow->OnGetSize();
    const Kit::Point right = RightArrow->OnGetSize();
    const int32_t leftX = CaptionRight + LeftArrowGap;
    const int32_t leftTop = (size.Y - left.Y) / 2;
    LeftArrow->OnSetBounds({leftX, leftTop, leftX + left.X, leftTop + left.Y});
    const int32_t rightTop = (size.Y - right.Y) / 2;
    RightArrow->OnSetBounds(
        {size.X - RightArrowInset - right.X, rightTop, size.X - RightArrowInset, rightTop + right.Y});
    // The value stands between its arrows, never under them.
    ValueText->OnSetBounds({leftX + left.X, caption.Top, size.X - RightArrowInset - right.X, caption.Bottom});
    FollowCaptionLook(ValueText.Get());
    FitValue();
}

void QuickOptionItem::FitValue()
{
    // A value too long for the room between the arrows ("CH Num DESC",
    // "120 Seconds") takes a smaller size of the caption's font.
    ::Button::FitFont(*ValueText, Caption->OnGetFont());
}

Kit::XObject* QuickOptionItemSelect::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t step = ToggleStep(key, ToggleIncreaseKey, ToggleDecreaseKey);
    if (step == 0)
        return QuickOptionItem::HandleKeyDown(key);
    if (!OnGetIsDisabled())
        ToggleOption(step > 0);
    Kit::Signal(OnResetTimeout, this);
    return this;
}

void QuickOptionItemSelect::ToggleOption(bool increase)
{
    // Without values there is no index to step to: stepping down would reach
    // -1, which the option's value table does not hold.
    if (ValueCount > 0) {
        const OptionDatabase::ListOptionView view =
            OptionDatabase::OptionClient().WriteNextItem(OptionType, ValueIndex, increase, ValueCount);
        if (view.Found) {
            OnSetValue(view.Value);
            if (view.List)
                OnSetValueString(view.Text);
        }
    }
    Kit::Signal(OnValueChanged, this);
}

}  // namespace QuickMenu
