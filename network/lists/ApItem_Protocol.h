#pragma once

#include <cstdint>

#include "network/lists/ApItem.h"

namespace ListForm {

// The access-point row that shows the 802.11 modes in the MAC-address
// column.
class ApItem_Protocol : public ApItem {
    KIT_CLASS(ListForm, ApItem_Protocol, ApItem)
public:
    // ApItem's courier with the modes.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // ApItem's, then the modes; every column empty without a courier, the
    // modes empty for a row without name and MAC address.
    Kit::XObject* SetData(Kit::XObject* data) override;

    uint8_t OnGetProtocol() { return Protocol; }
    // Shows the modes in words.
    void OnSetProtocol(uint8_t protocol);

    uint8_t Protocol = 0;
};

}  // namespace ListForm
