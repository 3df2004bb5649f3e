/*
 * Converts IPv4 addresses between one 32-bit number, four octets and dotted text, and keeps one
 * rule per address type. A rule joins the check, the refusal message and the settings accessors,
 * so the pages can load, check and store an address knowing only its type.
 */
#include "network/address/Address.h"

#include "facade/ruziriv/NetworkSetup.h"
#include "facade/ruziriv/Settings.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

using SettingsObject = RuziRiv::Wrapper;

bool AnyAddress(uint32_t)
{
    return true;
}

bool NonZero(uint32_t address)
{
    return address != 0;
}

// 255.0.255.0 and masks whose first octet is 0 are refused as well as 0.
bool UsableMask(uint32_t address)
{
    return address != 0 && address != 0xFF00FF00u && (address >> 24) != 0;
}

// Indexed by AddressType, so the order must follow that enum. The DNS entries can have a null
// message because AnyAddress never refuses.
const AddressRule Rules[AddressTypeCount] = {
    {NonZero, &Strings::SID_INVALID_ADDRESS_MSG, &SettingsObject::OnGetIPAddress, &SettingsObject::OnSetIPAddress},
    {UsableMask, &Strings::SID_INVALID_SUBNET_MASK, &SettingsObject::OnGetSubnetMask, &SettingsObject::OnSetSubnetMask},
    {NonZero, &Strings::SID_INVALID_ADDRESS_MSG, &SettingsObject::OnGetDefaultGateway,
     &SettingsObject::OnSetDefaultGateway},
    {AnyAddress, nullptr, &SettingsObject::OnGetDNS1, &SettingsObject::OnSetDNS1},
    {AnyAddress, nullptr, &SettingsObject::OnGetDNS2, &SettingsObject::OnSetDNS2},
};

}  // namespace

uint32_t JoinOctets(const uint8_t (&octets)[4])
{
    return (uint32_t(octets[0]) << 24) | (uint32_t(octets[1]) << 16) | (uint32_t(octets[2]) << 8) | uint32_t(octets[3]);
}

void SplitOctets(uint32_t address, uint8_t (&octets)[4])
{
    // Takes the lowest byte first, hence the walk from the last octet back to the first.
    for (int32_t index = 3; index >= 0; --index) {
        octets[index] = static_cast<uint8_t>(address & 0xFF);
        address >>= 8;
    }
}

Kit::String DottedAddress(uint32_t address)
{
    uint8_t octets[4];
    SplitOctets(address, octets);
    Kit::String text;
    for (int32_t index = 0; index < 4; ++index) {
        if (index > 0)
            text = text + ".";
        text = text + Kit::String::FromInt(octets[index]);
    }
    return text;
}

const AddressRule* RuleOf(int32_t type)
{
    return type >= 0 && type < AddressTypeCount ? &Rules[type] : nullptr;
}

void LoadCurrentIfConfig()
{
    SettingsObject* settings = &MainApp::Settings();
    RuziRiv::NetworkSetup* setup = settings->NetworkSetup;
    setup->CurrentIfConfig = setup->LAN_GetIfState(settings->GetCurrentLanDevId());
}

}  // namespace Network
