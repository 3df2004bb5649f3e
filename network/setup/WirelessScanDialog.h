#pragma once

#include "network/setup/ZornNetworkWidgetClass.h"

namespace Network {

// "Scan for Access Points": the framed-look list of the access points found
// (ListForm::ZornAccessPointList). The dialog's behaviour comes with the
// network set-up pages.
class WirelessScanDialog : public ZornNetworkWidgetClass {
    KIT_CLASS(Network, WirelessScanDialog, ZornNetworkWidgetClass)
};

}  // namespace Network
