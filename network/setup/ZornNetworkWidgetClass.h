#pragma once

#include "nonmenu/system/ZornWidgetClass.h"

namespace Network {

// The base of the framed-look wireless dialogs that wait on the
// middleware. Its own behaviour (the waiting circle, cancelling on the way
// out) comes with the network set-up pages.
class ZornNetworkWidgetClass : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Network, ZornNetworkWidgetClass, NonMenuSystem::ZornWidgetClass)
};

}  // namespace Network
