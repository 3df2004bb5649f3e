#pragma once

#include "kit/resources/StringTable.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {
class Wrapper;
}

namespace Network {

// An IPv4 address is one 32-bit number with the first octet in bits 31 to
// 24; the screens keep it as an int32 and as four octets, first octet first.
uint32_t JoinOctets(const uint8_t (&octets)[4]);
void SplitOctets(uint32_t address, uint8_t (&octets)[4]);
// "192.168.1.1": four decimal numbers without leading zeros.
Kit::String DottedAddress(uint32_t address);

// The five addresses of a LAN configuration, in the order of the setup
// dialog's buttons (their Tags).
enum AddressType : int32_t { IPAddressType, SubnetMaskType, GatewayType, DNS1Type, DNS2Type, AddressTypeCount };

// What the settings object accepts for one kind of address and the
// message a refusal shows (null: never refused).
struct AddressRule {
    bool (*Accepts)(uint32_t address);
    const Resources::StringConstant* Error;
    int32_t (RuziRiv::Wrapper::*Load)();
    void (RuziRiv::Wrapper::*Store)(int32_t value);
};

// The rule of an address type; null for a type outside 0 to 4.
const AddressRule* RuleOf(int32_t type);

// Reads the interface state of the LAN device in use into the settings
// object's current configuration, the record its address properties read
// and write.
void LoadCurrentIfConfig();

}  // namespace Network
