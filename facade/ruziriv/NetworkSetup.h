#pragma once

#include "kit/runtime/Kit.h"

namespace RuziRiv {

// The thin adapter through which the network screens and the network
// properties of the settings object reach the middleware's wired and
// wireless interfaces. The settings object embeds one instance as its member
// NetworkSetup.
class NetworkSetup : public Kit::XObject {
    KIT_CLASS(RuziRiv, NetworkSetup, Kit::XObject)
public:
    // Switches the wired (LAN) or the wireless (WLAN) interface on or off.
    void LAN_Enable(bool on);
    void WLAN_Enable(bool on);
};

}  // namespace RuziRiv
