#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"

namespace ListForm {

// One access point of the last scan for a row of the access-point list.
class ApCourier : public ListCourier {
    KIT_CLASS(ListForm, ApCourier, ListCourier)
public:
    uint8_t Mode = 0;    // 802.11 bits: 1 a, 2 b, 4 g, 8 n
    uint8_t Signal = 0;  // 0 to 4
    uint8_t Channel = 0;
    Kit::String NetworkName;
    Kit::String MacAddress;
};

}  // namespace ListForm
