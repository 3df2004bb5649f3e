#pragma once

#include "network/setup/NetworkWidgetClass.h"

namespace Network {

// The "Assisted Setup" page that lists the access points found
// (ListForm::AccessPointList). The page's behaviour comes with the network
// set-up pages.
class AssistedSetup_ApList : public NetworkWidgetClass {
    KIT_CLASS(Network, AssistedSetup_ApList, NetworkWidgetClass)
};

}  // namespace Network
