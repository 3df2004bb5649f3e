#pragma once

#include "kit/runtime/Kit.h"

namespace Channels {

// Which services a scan of the main window's tuner adds: the digital-only
// tuner adds digital ones only, the other one what the settings say.
struct ScanKinds {
    bool Analog;
    bool Digital;
};
ScanKinds ChosenScanKinds();

}  // namespace Channels
