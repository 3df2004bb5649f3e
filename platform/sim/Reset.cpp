#include "platform/sim/Internal.h"

#include "platform/db/Database.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/VelkState.h"

namespace Sim {

void ResetPlatformState()
{
    // The database follows the root directory; it is opened again on demand.
    Database::Instance().Close();
    Velk::ResetState();
    Velk::ResetRecorder();
    VideoPicture::Instance().SetWindow(0, 0, 960, 540);
}

}  // namespace Sim
