#pragma once

#include "facade/widgets/Button.h"
#include "facade/widgets/CheckBoxButton.h"
#include "kit/views/Text.h"
#include "network/address/AddressErrorInfo.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Network {

// A push button showing one address ("192.168.1.1"); its Tag says which.
class IPAddressButton : public RuziRiv::Button {
    KIT_CLASS(Network, IPAddressButton, RuziRiv::Button)
public:
    IPAddressButton();

    // Rebuilds the number from Octets.
    int32_t OnGetAddress();
    // Stores the number, its octets and shows it.
    void OnSetAddress(int32_t address);

    int32_t Address = -1;
    uint8_t Octets[4] = {255, 255, 255, 255};
};

// "Network Setup" of the networking menu: automatic addressing (DHCP) on or
// off and the five addresses of the interface in use, each edited in the
// entry dialog (Network::IPConfigDialog). An accepted address is written to
// the settings object at once; a refused one is reported in a box inside
// the dialog, after which the stored addresses show again. With DHCP on the
// address buttons cannot be chosen.
class NetworkSetupDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Network, NetworkSetupDialog, NonMenuSystem::ZornWidgetClass)
public:
    // Over the addresses it is about.
    static constexpr Kit::Point ErrorOrigin {115, 61};

    NetworkSetupDialog();

    // The widget's Initialize, then the interface's state into the
    // settings object and from there into the check box and buttons.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Up and down move over the enabled controls, round both ends.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    // An address button: opens the entry dialog on its address.
    void DoActivate(Kit::XObject* sender);
    // The entry dialog's OK: checks and stores the address by its type.
    void SaveAddress(Kit::XObject* sender);
    // The error box's close: removes it, shows the stored addresses and
    // gives the focus back to the address button that was edited.
    void DoCloseErrorInfo(Kit::XObject* sender);
    // The check box: AutoSetup follows it.
    void SetDHCP(Kit::XObject* sender = nullptr);
    // The address buttons are disabled while AutoSetup is 1.
    void RefreshGrayout();

    IPAddressButton* AddressButton(int32_t type);

    Kit::Ref<RuziRiv::CheckBoxWithCaption> DHCPCheckBox {this, Kit::New<RuziRiv::CheckBoxWithCaption>()};
    Kit::Ref<IPAddressButton> IPButton {this, Kit::New<IPAddressButton>()};
    Kit::Ref<IPAddressButton> MaskButton {this, Kit::New<IPAddressButton>()};
    Kit::Ref<IPAddressButton> GatewayButton {this, Kit::New<IPAddressButton>()};
    Kit::Ref<IPAddressButton> DNS1Button {this, Kit::New<IPAddressButton>()};
    Kit::Ref<IPAddressButton> DNS2Button {this, Kit::New<IPAddressButton>()};
    Kit::Ref<Views::Text> IPLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> MaskLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> GatewayLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> DNSLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::Button> OkButton {this, Kit::New<RuziRiv::Button>()};

private:
    void LoadAddress(int32_t type);
    // The type of the address whose refusal the error box reports.
    int32_t RefusedType_ = -1;
    void OkSlot(Kit::XObject* sender);
};

}  // namespace Network
