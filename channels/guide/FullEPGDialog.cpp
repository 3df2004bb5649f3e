#include "channels/guide/FullEPGDialog.h"

#include "resources/winids/WinIDs.h"

namespace Channels {

FullEPGDialog::FullEPGDialog()
{
    OnSetWinID(WinIDs::WIN_ID_FullEPGDialog);
}

}  // namespace Channels
