#include "facade/ruziriv/NetworkSetup.h"

#include "platform/velk/Velk.h"

namespace RuziRiv {

void NetworkSetup::LAN_Enable(bool on)
{
    Kit::Trace("Enable LAN", on);
    VELK_Eth_Enable(on ? 1 : 0);
}

void NetworkSetup::WLAN_Enable(bool on)
{
    Kit::Trace("Enable WLAN", on);
    VELK_WLAN_Enable(on ? 1 : 0);
}

}  // namespace RuziRiv
