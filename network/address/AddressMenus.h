#pragma once

#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/ThirdMenu.h"
#include "network/address/AddressErrorInfo.h"
#include "network/address/AddressRows.h"

#include <cstdint>

namespace Network {

// "Advanced Network Setup": the IP address, DNS and MAC address pages.
class AdvancedNetworkSetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, AdvancedNetworkSetupMenu, MenuSystem::ThirdMenu)
public:
    AdvancedNetworkSetupMenu();
};

// What the IP address and DNS pages share: the Auto Setup (DHCP) row on top,
// address rows edited in place below it, each saved under the rule of its
// kind (the row's Tag is its Network::AddressType); a refused address is
// reported in the error box over the page, after which the stored
// addresses show again and the refused row has the focus.
class AddressSetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, AddressSetupMenu, MenuSystem::ThirdMenu)
public:
    static constexpr Kit::Point ErrorOrigin {115, 61};

    // The interface's state into the settings object, then the rows.
    void LoadSettings() override;
    // The error box is no row: it neither scrolls nor is laid out.
    bool IsExcluded(Core::View* view) override;
    void Refresh() override;

    // Greys the address rows while DHCP is on.
    virtual void RefreshGrayout(Kit::XObject* sender = nullptr);
    // An address row's OK: checks and stores its address.
    void SaveAddress(Kit::XObject* sender);
    // The error box's close: removes it, focuses the refused row and shows
    // the stored addresses.
    void DoCloseErrorInfo(Kit::XObject* sender);

    MenuSystem::SubMenuItemValueSelect* AutoSetupRow();
    SubMenuItemNetworkAddress* AddressRow(int32_t type);

    // The row whose address was refused; null otherwise.
    Kit::Ref<SubMenuItemNetworkAddress> ErrorItem {this};

protected:
    // Adds the Auto Setup row and one address row per type.
    void BuildRows(std::initializer_list<std::pair<const Resources::StringConstant*, int32_t>> rows);
    void LoadAddresses();

private:
    AddressErrorInfo* ErrorBox();
};

// "IP Address Setup": DHCP, the IP address, subnet mask and gateway.
class IPAddressSetupMenu : public AddressSetupMenu {
    KIT_CLASS(Network, IPAddressSetupMenu, AddressSetupMenu)
public:
    IPAddressSetupMenu();
};

// "DNS Setup": DHCP (which can only be switched off here) and the two DNS
// servers, stored without a check.
class DNSSetupMenu : public AddressSetupMenu {
    KIT_CLASS(Network, DNSSetupMenu, AddressSetupMenu)
public:
    DNSSetupMenu();

    // As the page's base, and the Auto Setup row is greyed while DHCP is
    // off.
    void LoadSettings() override;
};

// "MAC Address": the wired and the wireless interface's MAC addresses.
class MACAddressMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, MACAddressMenu, MenuSystem::ThirdMenu)
public:
    MACAddressMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    SubMenuItemValue* Row(int32_t device);
};

}  // namespace Network
