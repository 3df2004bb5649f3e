/*
 * Sets up the scan question for the automatic scan: the base receives AutoTuningDialog's class,
 * and the constructor then fills in the texts through OnSetConfirmType.
 */
#include "channels/tuning/AutoTuningConfirmDialog.h"

#include "channels/tuning/AutoTuningDialog.h"
#include "facade/optiondb/OptionDataClass.h"
#include "resources/strings/Strings.h"

namespace Channels {

AutoTuningConfirmDialog::AutoTuningConfirmDialog() : ScanConfirmDialog(&AutoTuningDialog::ClassOf())
{
    // During construction this call resolves to the override below.
    OnSetConfirmType(1);
}

void AutoTuningConfirmDialog::OnSetConfirmType(int32_t type)
{
    ConfirmType = type;
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_AUTO_TUNING));
    OnSetWarningInfo(OptionDatabase::TextOf(&Strings::SID_AUTO_TUNE_WARNING));
    OnSetYesButtonLabel(OptionDatabase::TextOf(&Strings::SID_START_SCAN));
}

}  // namespace Channels
