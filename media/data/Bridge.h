#pragma once

#include "kit/core/Group.h"
#include "kit/runtime/Geometry.h"

namespace Media {

// What the data model needs of the media bridge (media/wrapper), which owns
// the lists and builds on this area: the root view the layer's events go to,
// the thumbnail size and whether the home network is on. The bridge installs
// itself at start-up; until then (and in tests of the model alone) the
// answers are no root, 160 x 120 and off.
class Bridge {
public:
    virtual Core::Group* BridgeRoot() = 0;
    virtual Kit::Point ThumbSize() = 0;
    virtual bool IsDlnaEnabled() = 0;

protected:
    ~Bridge() = default;
};

// Installs the function that answers the bridge (null: none).
void InstallBridge(Bridge* (*bridge)());
Bridge* CurrentBridge();

// The bridge's answers, with the defaults above when it is not installed.
Core::Group* BridgeRoot();
Kit::Point BridgeThumbSize();
bool BridgeDlnaEnabled();

}  // namespace Media
