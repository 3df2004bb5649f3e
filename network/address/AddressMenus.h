#pragma once

#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/ThirdMenu.h"
#include "network/address/Address.h"
#include "network/address/AddressErrorInfo.h"
#include "network/address/AddressRows.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Network {

// "Advanced Network Setup": the IP address, DNS and MAC address pages.
class AdvancedNetworkSetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, AdvancedNetworkSetupMenu, MenuSystem::ThirdMenu)
public:
    enum Row { IPAddressSetup, DNSSetup, MACAddress, RowCount };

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
    // Every address page's table starts with Auto Setup; its address rows
    // follow.
    static constexpr int32_t AutoSetup = 0;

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
    // Builds the page's table: the Auto Setup row, then an address row of
    // each of `types` in order.
    void BuildAddressRows(std::span<const MenuSystem::PageRow> table, std::initializer_list<AddressType> types);
    void LoadAddresses();

private:
    AddressErrorInfo* ErrorBox();
};

// "IP Address Setup": DHCP, the IP address, subnet mask and gateway.
class IPAddressSetupMenu : public AddressSetupMenu {
    KIT_CLASS(Network, IPAddressSetupMenu, AddressSetupMenu)
public:
    enum Row { AutoSetup, IPAddress, SubnetMask, Gateway, RowCount };

    IPAddressSetupMenu();
};

// "DNS Setup": DHCP (which can only be switched off here) and the two DNS
// servers, stored without a check.
class DNSSetupMenu : public AddressSetupMenu {
    KIT_CLASS(Network, DNSSetupMenu, AddressSetupMenu)
public:
    enum Row { AutoSetup, PrimaryDNS, SecondaryDNS, RowCount };

    DNSSetupMenu();

    // As the page's base, and the Auto Setup row is greyed while DHCP is
    // off.
    void LoadSettings() override;
};

// "MAC Address": the wired and the wireless interface's MAC addresses.
class MACAddressMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, MACAddressMenu, MenuSystem::ThirdMenu)
public:
    // A row per interface, by its device number.
    enum Device { Wired, Wireless, RowCount };

    MACAddressMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    SubMenuItemValue* Row(int32_t device);
};

}  // namespace Network
