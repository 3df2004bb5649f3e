#include "channels/guide/MiniGuideDialog.h"

#include "resources/winids/WinIDs.h"

namespace Channels {

MiniGuideDialog::MiniGuideDialog()
{
    // The mini guide takes the info banner's window: one replaces the other.
    OnSetWinID(WinIDs::WIN_ID_InfoBanner);
}

}  // namespace Channels
