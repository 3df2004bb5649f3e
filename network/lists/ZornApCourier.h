#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"

namespace ListForm {

// One access point of the last scan for a row of the wireless scan list.
class ZornApCourier : public ListCourier {
    KIT_CLASS(ListForm, ZornApCourier, ListCourier)
public:
    int8_t Security = 0;  // non-zero: a secured network
    uint8_t Mode = 0;     // 802.11 bits: 1 a, 2 b, 4 g, 8 n
    uint8_t Signal = 0;   // 0 to 4
    Kit::String NetworkName;
    Kit::String MacAddress;
};

}  // namespace ListForm
