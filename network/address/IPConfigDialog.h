#pragma once

#include "kit/views/Text.h"
#include "network/address/OctetSpinner.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Network {

// The small entry dialog of one address: four octet boxes with dots between
// them, above the network setup dialog (a layer higher, so that the setup
// dialog stays open). Left and right move between the boxes, round both
// ends; OK takes the four boxes and signals OnValueSaved; back and the
// time-out close only this dialog. A box left empty shows again the octet
// the dialog was opened with.
class IPConfigDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Network, IPConfigDialog, NonMenuSystem::ZornWidgetClass)
public:
    IPConfigDialog();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    // Rebuilds the number from Octets (and stores it).
    int32_t OnGetAddress();
    // Stores the number and shows its octets in the boxes.
    void OnSetAddress(int32_t address);

    // A box's OK: Octets from the four boxes, then OnValueSaved.
    void DoActivate(Kit::XObject* sender);
    // A box left while empty (or changed): back to its octet.
    void DoBack(Kit::XObject* sender);

    ZornNumberSpinner* Spinner(int32_t index);

    Kit::Ref<ZornNumberSpinner> Spinner0 {this, Kit::New<ZornNumberSpinner>()};
    Kit::Ref<ZornNumberSpinner> Spinner1 {this, Kit::New<ZornNumberSpinner>()};
    Kit::Ref<ZornNumberSpinner> Spinner2 {this, Kit::New<ZornNumberSpinner>()};
    Kit::Ref<ZornNumberSpinner> Spinner3 {this, Kit::New<ZornNumberSpinner>()};
    Kit::Ref<Views::Text> Dot0 {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> Dot1 {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> Dot2 {this, Kit::New<Views::Text>()};
    uint8_t Octets[4] = {255, 255, 255, 255};
    int32_t Address = -1;
    Kit::Slot OnValueSaved {this};
    // The Tag of the address button that opened the dialog (0 to 4).
    int32_t AddressType = 0;
};

}  // namespace Network
