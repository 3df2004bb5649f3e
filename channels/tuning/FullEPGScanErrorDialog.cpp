#include "channels/tuning/FullEPGScanErrorDialog.h"

#include "channels/tuning/FullEPGScanConfirmDialog.h"

namespace Channels {

FullEPGScanErrorDialog::FullEPGScanErrorDialog() : ScanNoSignalDialog(&FullEPGScanConfirmDialog::ClassOf())
{
    OkButton->OnActivate = Kit::SlotOf(this, &FullEPGScanErrorDialog::EnterPrevStateSlot);
    ExitButton->OnActivate = Kit::SlotOf(this, &FullEPGScanErrorDialog::ClearAllSlot);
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
