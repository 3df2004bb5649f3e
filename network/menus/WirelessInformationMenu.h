#pragma once

#include "menus/third/ThirdMenu.h"
#include "network/address/AddressRows.h"

#include <cstdint>

namespace Network {

// "Wireless Information": the wireless link and the wireless interface's
// addresses in 16 read-only rows, read once when the page opens. Up and down
// scroll the rows a line at a time; the red key lists the access points;
// a connection test's result updates the speed.
class WirelessInformationMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, WirelessInformationMenu, MenuSystem::ThirdMenu)
public:
    enum Row {
        Status,
        Signal,
        Speed,
        Mode,
        Channel,
        NetworkName,
        Authentication,
        Encryption,
        SecurityKey,
        APMacAddress,
        TVMacAddress,
        DHCP,
        IPAddress,
        SubnetMask,
        DefaultGateway,
        DNS,
        RowCount
    };
    static constexpr int32_t LinePixels = 26;

    WirelessInformationMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The TV MAC row's caption in the new language too.
    void ReInit() override;
    // Opens the access-point list, which returns here.
    void EnterNextState();
    // Shows the row's option with the value its RefValue reads.
    void LoadOptionItem(SubMenuItemValue* row);

    SubMenuItemValue* RowAt(Row row);

    int8_t OnGetSecurityMethod() { return SecurityMethod; }
    // Splits the method into Authentication and Encryption by the security
    // table; a method outside it counts as its last row (unsupported).
    void OnSetSecurityMethod(int8_t method);
    int32_t OnGetAuthentication() { return AuthenticationValue; }
    void OnSetAuthentication(int32_t value) { AuthenticationValue = value; }
    int32_t OnGetEncryption() { return EncryptionValue; }
    void OnSetEncryption(int32_t value) { EncryptionValue = value; }

    int8_t SecurityMethod = 0;
    int32_t AuthenticationValue = 0;
    int32_t EncryptionValue = 0;

private:
    void ShowValue(Row row, const Kit::String& text);
    void ShowSpeed(int32_t megabits);
};

}  // namespace Network
