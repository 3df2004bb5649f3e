#include "channels/tuning/AutoTuningConfirmDialog.h"

#include "channels/tuning/AutoTuningDialog.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

AutoTuningConfirmDialog::AutoTuningConfirmDialog()
{
    OnSetBounds({0, 0, 420, 250});
    OnSetWinID(WinIDs::WIN_ID_AutoTuningConfirmDialog);
    // The channel menu belongs to the menu subsystem, found by its name.
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicChannelsMenu"));
    OnSetNextState(&AutoTuningDialog::ClassOf());
    OnSetIsShortcut(true);
    Warning->OnSetBounds({53, 81, 370, 130});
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
