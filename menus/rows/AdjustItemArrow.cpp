/*
 * Places two arrow images at the ends of a row's number and, in the derived row, changes that
 * number with the left and right keys. Value and focus changes go to the base row first, then to
 * RefreshArrow, which reads the stored state. A key press therefore updates the number, then the
 * arrows, then the option's setting.
 */
#include "menus/rows/AdjustItemArrow.h"

#include "facade/optiondb/OptionClient.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/rows/RowLayout.h"
#include "resources/bitmaps/Bitmaps.h"

namespace MenuSystem {

AdjustItemArrow::AdjustItemArrow()
{
    DecreaseArrow->OnSetBitmap(&Bitmaps::OptionButtonLeftArrow);
    DecreaseArrow->OnSetAutoSize(true);
    DecreaseArrow->OnSetVisible(false);
    IncreaseArrow->OnSetBitmap(&Bitmaps::OptionButtonRightArrow);
    IncreaseArrow->OnSetAlignH(Views::AlignRight);
    IncreaseArrow->OnSetAutoSize(true);
    IncreaseArrow->OnSetVisible(false);
    Add(DecreaseArrow);
    Add(IncreaseArrow);
}

void AdjustItemArrow::OnSetValue(int32_t value)
{
    SubMenuItemAdjust::OnSetValue(value);
    RefreshArrow();
}

void AdjustItemArrow::HandleFocus(bool focused)
{
    SubMenuItemAdjust::HandleFocus(focused);
    RefreshArrow();
}

void AdjustItemArrow::RefreshArrow()
{
    bool decrease = true;
    bool increase = true;
    // Focus is tested first, so an unfocused row hides both arrows even in mid-range. With a range
    // of 0 to 10, a focused row at 4 passes every test and shows both.
    if (!HasFocus()) {
        decrease = false;
        increase = false;
    } else if (Value == Max) {
        increase = false;
    } else if (Value == Min) {
        decrease = false;
    }
    DecreaseArrow->OnSetVisible(decrease);
    IncreaseArrow->OnSetVisible(increase);
}

void AdjustItemArrow::Refresh()
{
    // The base layout has to run first, because the arrows are placed from the value text's
    // bounds.
    SubMenuItemAdjust::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect value = ValueText->OnGetBounds();
    const Kit::Point left = DecreaseArrow->OnGetSize();
    const Kit::Point right = IncreaseArrow->OnGetSize();
    const int32_t leftX = value.Left + RowLayout::ArrowInset;
    const int32_t leftTop = (size.Y - left.Y) / 2;
    DecreaseArrow->OnSetBounds({leftX, leftTop, leftX + left.X, leftTop + left.Y});
    const int32_t rightTop = (size.Y - right.Y) / 2;
    // Measured back from the right end: if the value text ends at 490 and the arrow is 10 wide, it
    // spans 473 to 483.
    IncreaseArrow->OnSetBounds({value.Right - RowLayout::ArrowInset - right.X, rightTop,
                                value.Right - RowLayout::ArrowInset, rightTop + right.Y});
}

bool AdjustItemArrowSelect::WriteValue()
{
    if (!OptionDatabase::OptionClient().ChangeSlider(OptionType, Value, false))
        return false;
    Kit::Signal(OnValueChanged, this);
    return true;
}

Kit::XObject* AdjustItemArrowSelect::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code != Core::KEY_LEFT && key.Code != Core::KEY_RIGHT)
        return AdjustItemArrow::HandleKeyDown(key);
    if (!OnGetIsDisabled()) {
        // WriteValue sends the Value left by the setter, not the sum computed here, so a limit the
        // setter applies also holds for the setting.
        OnSetValue(key.Code == Core::KEY_RIGHT ? Value + Step : Value - Step);
        WriteValue();
    }
    Kit::Signal(OnResetTimeout, this);
    return this;
}

}  // namespace MenuSystem
