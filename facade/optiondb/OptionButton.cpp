/*
 * Draws and steps one option as a row with a value text between two arrows. Setting the option
 * type reads the option through `OptionClient` and keeps the item index and count; the left and
 * right keys then step from that index and write the setting. The text comes from the shared
 * database record right after the client has refreshed it. `Refresh` places the value and arrows
 * by the caption's bounds, so the base class's layout has to run first.
 */
#include "facade/optiondb/OptionButton.h"

#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace RuziRiv {

OptionButton::OptionButton() : HelpString(HelpLabels(Strings::SID_ENTER, Strings::SID_BACK)), HelpMask(kHelpOkReturn)
{
    // The arrows start hidden because a new row has no focus; `HandleFocus` switches them
    // afterwards.
    LeftArrow->OnSetVisible(false);
    LeftArrow->OnSetBitmap(&Bitmaps::OptionButtonLeftArrow);
    LeftArrow->OnSetBounds({0, 10, 13, 20});
    LeftArrow->OnSetAutoSize(true);
    RightArrow->OnSetVisible(false);
    RightArrow->OnSetBitmap(&Bitmaps::OptionButtonRightArrow);
    RightArrow->OnSetAlignH(Views::AlignRight);
    RightArrow->OnSetAlignV(Views::AlignMiddle);
    RightArrow->OnSetBounds({470, 10, 483, 20});
    RightArrow->OnSetAutoSize(true);
    ValueText->OnSetBounds({160, 0, 260, 20});
    ValueText->OnSetFont(Fonts::MediumFont);
    ValueText->OnSetString(ValueString_);
    ValueText->OnSetAlignH(Views::AlignCenter);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    Add(LeftArrow);
    Add(RightArrow);
    Add(ValueText);

    // A changed size runs `Refresh` at once, which measures the arrows and the caption, so the
    // children are set up before this call.
    OnSetBounds({0, 0, 490, 25});
    OnSetText("SubMenuItem");
    // The hidden caption keeps the whole row as the box that the value text
    // and the arrows are laid out in.
    Caption->OnSetVisible(false);
    Caption->OnSetAutoSize(false);
    SetRowLook(this);
    Nonfocused_Icon = &Bitmaps::SelectButtonNonFocused;
    Focused_Icon = &Bitmaps::SelectButtonFocused;
}

// `ValueString_` holds only text set through here. Option texts go directly to `ValueText` and
// leave it unchanged.
void OptionButton::OnSetValueString(Kit::String text)
{
    ValueString_ = text;
    ValueText->OnSetString(text);
}

// Call this only straight after `ShowList` or `StepList` for the same option: the record is
// shared, and its courier holds whatever the last GetData put there. Without a record or a list
// courier, the row keeps its present texts.
void OptionButton::ShowCourierText()
{
    OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(OptionType_);
    auto* courier = record ? Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()) : nullptr;
    if (!courier)
        return;
    OnSetText(record->Name);
    ValueText->OnSetString(courier->Text);
}

void OptionButton::OnSetOptionType(int32_t optionId)
{
    OptionType_ = optionId;
    const OptionDatabase::ListOptionView view = OptionDatabase::OptionClient().ShowList(optionId);
    if (!view.Found)
        return;
    ItemCount_ = view.Count;
    CurrentIndex_ = view.Item;
    ShowCourierText();
}

void OptionButton::ToggleOption(bool increase)
{
    // `StepList` needs the index from before the step, since it works out the same wrap itself.
    // With 3 items and index 2, an increase gives 0 in both places.
    const int32_t current = CurrentIndex_;
    if (ItemCount_ > 0) {
        if (increase)
            CurrentIndex_ = current >= ItemCount_ - 1 ? 0 : current + 1;
        else
            CurrentIndex_ = current < 1 ? ItemCount_ - 1 : current - 1;
        if (OptionDatabase::OptionClient().StepList(OptionType_, current, increase ? 1 : -1).Found)
            ShowCourierText();
    }
    // The signal fires even when the row has no items and nothing was written.
    Kit::Signal(OnValueChanged, this);
}

Kit::XObject* OptionButton::HandleKeyDown(Core::KeyEvent& key)
{
    // A key code of 0 turns that direction off. If both keys are set to the same code, decrease
    // wins.
    const bool decrease = ToggleDecreaseKey != 0 && key.Code == ToggleDecreaseKey;
    if (decrease || (ToggleIncreaseKey != 0 && key.Code == ToggleIncreaseKey)) {
        ToggleOption(!decrease);
        Kit::Signal(OnResetTimeout, this);
        return this;
    }
    return IconButton::HandleKeyDown(key);
}

void OptionButton::HandleFocus(bool focused)
{
    IconButton::HandleFocus(focused);
    LeftArrow->OnSetVisible(focused);
    RightArrow->OnSetVisible(focused);
}

void OptionButton::OnSetBounds(Kit::Rect bounds)
{
    // The old size must be read before the base class stores the new bounds. A pure move keeps the
    // layout as it is.
    const Kit::Point oldSize = OnGetSize();
    IconButton::OnSetBounds(bounds);
    if (bounds.Size() != oldSize)
        Refresh();
}

void OptionButton::Refresh()
{
    // The base class goes first, because everything below copies the caption's bounds, font and
    // colour.
    IconButton::Refresh();
    const Kit::Rect caption = Caption->OnGetBounds();
    const int32_t height = OnGetSize().Y;
    ValueText->OnSetBounds(caption);
    const Kit::Point left = LeftArrow->OnGetSize();
    const Kit::Point right = RightArrow->OnGetSize();
    // Centres each arrow vertically with integer division: a 10 high arrow in a 25 high row starts
    // at 7. Horizontally it sits 7 inside the caption's edge, so with a caption from 0 to 490 a 13
    // wide right arrow spans 470 to 483.
    const int32_t leftTop = (height - left.Y) / 2;
    const int32_t rightTop = (height - right.Y) / 2;
    LeftArrow->OnSetBounds({caption.Left + 7, leftTop, caption.Left + 7 + left.X, leftTop + left.Y});
    RightArrow->OnSetBounds({caption.Right - 7 - right.X, rightTop, caption.Right - 7, rightTop + right.Y});
    if (!(ValueText->OnGetFont() == Caption->OnGetFont()))
        ValueText->OnSetFont(Caption->OnGetFont());
    if (ValueText->OnGetColor() != Caption->OnGetColor())
        ValueText->OnSetColor(Caption->OnGetColor());
}

// The `OptionButton` constructor has already run, so this only replaces the size, colour, icons
// and arrow bitmaps; keys, layout and option handling stay those of the base.
STBOptionButton::STBOptionButton()
{
    OnSetBounds({0, 0, 150, 27});
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Nonfocused_Icon = &Bitmaps::NetworkButtonNonfocus;
    Focused_Icon = &Bitmaps::NetworkButtonFocus;
    LeftArrow->OnSetBitmap(&Bitmaps::ToggleButtonLeftArrow);
    RightArrow->OnSetBitmap(&Bitmaps::ToggleButtonRightArrow);
}

}  // namespace RuziRiv
