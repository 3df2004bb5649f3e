#pragma once

#include "nonmenu/system/WidgetClass.h"

namespace Network {

// The base of the network set-up pages. Its own behaviour (busy state,
// help line, time-outs) comes with the network set-up pages.
class NetworkWidgetClass : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Network, NetworkWidgetClass, NonMenuSystem::WidgetClass)
};

}  // namespace Network
