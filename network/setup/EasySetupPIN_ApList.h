#pragma once

#include "network/setup/NetworkWidgetClass.h"

namespace Network {

// The "Easy Setup - PIN" page: the access points found
// (ListForm::AccessPointList) and the WPS PIN the set generated. The page's
// behaviour comes with the network set-up pages.
class EasySetupPIN_ApList : public NetworkWidgetClass {
    KIT_CLASS(Network, EasySetupPIN_ApList, NetworkWidgetClass)
};

}  // namespace Network
