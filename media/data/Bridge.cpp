/*
 * Keeps one function that answers the media bridge, and puts questions to that bridge or falls
 * back to defaults.
 */
#include "media/data/Bridge.h"

namespace Media {

namespace {
Bridge* (*InstalledBridge)() = nullptr;
}

void InstallBridge(Bridge* (*bridge)())
{
    InstalledBridge = bridge;
}

Bridge* CurrentBridge()
{
    // The function is called afresh each time and may itself answer null.
    return InstalledBridge ? InstalledBridge() : nullptr;
}

Core::Group* BridgeRoot()
{
    Bridge* bridge = CurrentBridge();
    return bridge ? bridge->BridgeRoot() : nullptr;
}

Kit::Point BridgeThumbSize()
{
    Bridge* bridge = CurrentBridge();
    return bridge ? bridge->ThumbSize() : Kit::Point {160, 120};
}

bool BridgeDlnaEnabled()
{
    Bridge* bridge = CurrentBridge();
    return bridge && bridge->IsDlnaEnabled();
}

}  // namespace Media
