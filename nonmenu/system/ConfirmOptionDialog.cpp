#include "nonmenu/system/ConfirmOptionDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace NonMenuSystem {

namespace {

// Room the dialog keeps around its question: the buttons' band, and the
// caption line when there is one.
constexpr int32_t ButtonsBand = 80;
constexpr int32_t CaptionBand = 30;
// How far the question sits in from the caption line's ends and below it.
constexpr int32_t WarningInset = 8;

using OptionDatabase::TextOf;

}  // namespace

ConfirmOptionDialog::ConfirmOptionDialog()
    : YesButtonLabel(TextOf(&Strings::SID_OK)), NoButtonLabel(TextOf(&Strings::SID_CANCEL))
{
    // The frame width changes the size it finds, so it comes first.
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 420, 190});
    Warning->OnSetBounds({53, 81, 370, 100});
    Warning->OnSetFont(Fonts::MediumFont);
    Warning->OnSetColor(Colors::StandardTextColor);
    Warning->OnSetAutoSize(true);
    Add(Warning);
    ConfirmOptionDialog::Refresh();
}

void ConfirmOptionDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OnSetConfirmType(box->Value);
}

void ConfirmOptionDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    const Kit::Rect caption = CaptionText->OnGetBounds();
    const Kit::Rect warning = Warning->OnGetBounds();
    const int32_t top = (HasCaption ? Divider->OnGetBounds().Bottom : caption.Top) + WarningInset;
    Warning->OnSetBounds({caption.Left + WarningInset, top, caption.Right - WarningInset, top + warning.Height()});
}

void ConfirmOptionDialog::OnSetWarningInfo(Kit::String text)
{
    WarningInfo = text;
    const int32_t before = Warning->OnGetBounds().Height();
    Warning->OnSetAutoSize(true);
    Warning->OnSetString(text);
    const int32_t after = Warning->OnGetBounds().Height();
    if (after == before)
        return;
    const Kit::Rect bounds = OnGetBounds();
    // The dialog grows to hold a longer question and never shrinks below
    // the size it was built with.
    const int32_t height = std::max(before, after) + 2 * FrameWidth + ButtonsBand + (HasCaption ? CaptionBand : 0);
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + std::max(bounds.Height(), height)});
}

void ConfirmOptionDialog::OnSetConfirmType(int32_t type)
{
    ConfirmType = type;
}

void ConfirmOptionDialog::OnSetYesButtonLabel(Kit::String label)
{
    YesButtonLabel = label;
}

void ConfirmOptionDialog::OnSetNoButtonLabel(Kit::String label)
{
    NoButtonLabel = label;
}

void ConfirmOptionDialog::OnSetItemWidth(int32_t width)
{
    ItemWidth = width;
    Kit::PostSignal(Kit::SlotOf(this, &ConfirmOptionDialog::RefreshSlot), this);
}

void ConfirmOptionDialog::OnSetItemHeight(int32_t height)
{
    ItemHeight = height;
    Kit::PostSignal(Kit::SlotOf(this, &ConfirmOptionDialog::RefreshSlot), this);
}

void ConfirmOptionDialog::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

}  // namespace NonMenuSystem
