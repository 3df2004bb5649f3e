#pragma once

#include <cstdint>

#include "facade/widgets/Progress.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One row of the wireless scan list (440 x 30): network name, a lock for a
// secured network, the 802.11 modes and a signal bar of four steps.
class ZornApItem : public ListItem {
    KIT_CLASS(ListForm, ZornApItem, ListItem)
public:
    ZornApItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // The fields of a ZornApCourier; the signal bar shows while the list is
    // enabled (not scanning). Without a courier the row empties.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // Name, lock, modes and bar after one another.
    void Refresh() override;

    int8_t OnGetSecurity() { return Security; }
    // The lock shows while the network is secured.
    void OnSetSecurity(int8_t security);
    uint8_t OnGetSignal() { return Signal; }
    // The bar shows the level, at most 4.
    void OnSetSignal(uint8_t signal);
    uint8_t OnGetProtocol() { return Protocol; }
    // Shows the modes in words.
    void OnSetProtocol(uint8_t protocol);
    Kit::String OnGetNetworkName() { return NetworkName; }
    void OnSetNetworkName(Kit::String name);

    int8_t Security = 0;
    uint8_t Signal = 0;
    uint8_t Protocol = 0;
    Kit::String NetworkName;
    Kit::String MacAddress;
    Kit::Ref<RuziRiv::ProgressZorn> SignalBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> ModeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> LockImage {this, Kit::New<Views::Image>()};
};

}  // namespace ListForm
