/*
 * Asks for confirmation before the guide scan, handing the scan dialog's class to the base as the
 * next state and filling in the caption, warning and start label.
 */
#include "channels/tuning/FullEPGScanConfirmDialog.h"

#include "channels/tuning/FullEPGScanDialog.h"
#include "resources/strings/Strings.h"

namespace Channels {

FullEPGScanConfirmDialog::FullEPGScanConfirmDialog() : ScanConfirmDialog(&FullEPGScanDialog::ClassOf())
{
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
