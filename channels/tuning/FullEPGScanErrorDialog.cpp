/*
 * Shows the no-signal notice with two buttons after a guide scan that reported no channels. The
 * constructor has the page's controls set up and binds the buttons: OK returns to the previous
 * state, the confirm dialog, from which the scan can be tried again, and Exit clears the screen.
 * LEFT and RIGHT are handled here and other keys go to the base.
 */
#include "channels/tuning/FullEPGScanErrorDialog.h"

#include "channels/tuning/FullEPGScanConfirmDialog.h"
#include "channels/tuning/ScanChoice.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

FullEPGScanErrorDialog::FullEPGScanErrorDialog()
{
    OnSetBounds({0, 0, 596, 186});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_AutoTuningErrorDialog);
    OnSetPrevState(&FullEPGScanConfirmDialog::ClassOf());
    OnSetHasCaption(false);
    SetUpNoSignalPage(Message, OkButton, ExitButton);
    OkButton->OnActivate = Kit::SlotOf(this, &FullEPGScanErrorDialog::EnterPrevStateSlot);
    ExitButton->OnActivate = Kit::SlotOf(this, &FullEPGScanErrorDialog::ClearAllSlot);
    Add(Message);
    Add(OkButton);
    Add(ExitButton);
    OnSetFocus(OkButton);
    // Comes last because the layout reads the size and frame width set above.
    FullEPGScanErrorDialog::Refresh();
}

void FullEPGScanErrorDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(::NonMenuSystem::HelpLR | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpReturn,
                          SelectEnterBackLabels());
}

Kit::XObject* FullEPGScanErrorDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        MoveBetweenButtons(this, key.Code == Core::KEY_RIGHT, OkButton, ExitButton);
        // The base never sees this key, so the timeout is restarted by hand.
        ResetTimeout();
        return this;
    }
    return ChannelsDialogClass::HandleKeyDown(key);
}

void FullEPGScanErrorDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    // At a width of 596 and no frame the message spans 20 to 576 across and 20 to 64 down.
    Message->OnSetBounds({frame + 20, frame + 20, size.X - frame - 20, frame + 64});
}

void FullEPGScanErrorDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

void FullEPGScanErrorDialog::ClearAllSlot(Kit::XObject*)
{
    ClearAll();
}

}  // namespace Channels
