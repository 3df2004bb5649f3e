#include "channels/tuning/FullEPGScanConfirmDialog.h"

#include "channels/tuning/FullEPGScanDialog.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

FullEPGScanConfirmDialog::FullEPGScanConfirmDialog()
{
    OnSetBounds({0, 0, 420, 250});
    OnSetWinID(WinIDs::WIN_ID_AutoTuningConfirmDialog);
    // The channel menu belongs to the menu subsystem, found by its name.
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicChannelsMenu"));
    OnSetNextState(&FullEPGScanDialog::ClassOf());
    OnSetIsShortcut(true);
    Warning->OnSetBounds({53, 81, 370, 130});
    OnSetConfirmType(1);
}

void FullEPGScanConfirmDialog::OnSetConfirmType(int32_t type)
{
    ConfirmType = type;
    OnSetCaption("Full EPG Scan");
    OnSetWarningInfo(Kit::String(Strings::SID_AUTO_TUNE_WARNING.Get(Kit::GetLanguage())));
    OnSetYesButtonLabel(Kit::String(Strings::SID_START_SCAN.Get(Kit::GetLanguage())));
}

}  // namespace Channels
