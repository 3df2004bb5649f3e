/*
 * Lays out and wires a dialog with a single button. The constructor sets the sizes, ties the
 * button's activation and focus to slots of the dialog, and then runs the layout once. Activation
 * ends in EnterNextState; focus hands the button's help mask and text to the NonMenuSystem the
 * dialog belongs to, if there is one. The layout reads ItemWidth, ItemHeight and FrameWidth, so
 * these must be set before it runs.
 */
#include "nonmenu/system/ConfirmOneOptionDialog.h"

#include "facade/ruziriv/HelpTexts.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t ButtonBottomGap = 20;

}  // namespace

ConfirmOneOptionDialog::ConfirmOneOptionDialog()
{
    OnSetBounds({0, 0, 420, 230});
    OnSetWinID(WinIDs::WIN_ID_ConfirmOneOptionDialog);
    ItemWidth = 180;
    ItemHeight = 27;
    OkButton->OnSetBounds({150, 70, 270, 110});
    OkButton->Nonfocused_Bitmap = &Bitmaps::TimeZoneListButtonNonfocus;
    OkButton->Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
    OkButton->HelpString = RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    OkButton->HelpMask = HelpOk | HelpReturn;
    OkButton->OnActivate = Kit::SlotOf(this, &ConfirmOneOptionDialog::EnterNextStateSlot);
    OkButton->OnFocus = Kit::SlotOf(this, &ConfirmOneOptionDialog::UpdateHelp);
    Add(OkButton);
    OnSetFocus(OkButton);
    // Replaces the button's provisional bounds set above. A subclass's override of Refresh does
    // not run from here.
    ConfirmOneOptionDialog::Refresh();
}

void ConfirmOneOptionDialog::Refresh()
{
    ConfirmOptionDialog::Refresh();
    const Kit::Point size = OnGetSize();
    // With a size of 420 by 230, an item of 180 by 27 and FrameWidth 0, left is 120 and top is
    // 183, so the button ends 20 pixels above the bottom edge.
    const int32_t left = (size.X - ItemWidth) / 2;
    const int32_t top = size.Y - ItemHeight - FrameWidth - ButtonBottomGap;
    OkButton->OnSetBounds({left, top, left + ItemWidth, top + ItemHeight});
}

void ConfirmOneOptionDialog::OnSetConfirmType(int32_t type)
{
    ConfirmType = type;
}

void ConfirmOneOptionDialog::OnSetYesButtonLabel(Kit::String label)
{
    ConfirmOptionDialog::OnSetYesButtonLabel(label);
    OkButton->OnSetText(label);
}

void ConfirmOneOptionDialog::UpdateHelp(Kit::XObject* sender)
{
    auto* button = Kit::Cast<RuziRiv::Button>(sender);
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (button && owner)
        owner->UpdateHelp(button->HelpMask, button->HelpString);
}

void ConfirmOneOptionDialog::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

}  // namespace NonMenuSystem
