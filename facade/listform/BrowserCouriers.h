#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"

namespace ListForm {

// The records of the channel browser's tiles.

// One tile: Text is its caption (a source's or channel's name), LabelText the
// line below it; the source that carries it gives the icon.
class CBListCourier : public ListCourier {
    KIT_CLASS(ListForm, CBListCourier, ListCourier)
public:
    Kit::String LabelText;
    int32_t SourceType = 0;
    int32_t SourceId = 0;
};

// A channel of the guide channel table.
class CBChannelListCourier : public CBListCourier {
    KIT_CLASS(ListForm, CBChannelListCourier, CBListCourier)
public:
    bool IsDigital = false;
    int32_t Major = 0;
    int32_t Minor = 0;
};

// A favourite or a history entry: a channel, an input or an HDMI-CEC device.
class CBFavHistoryListCourier : public CBListCourier {
    KIT_CLASS(ListForm, CBFavHistoryListCourier, CBListCourier)
public:
    bool IsDigital = false;
    bool HasCecDevice = false;
    uint8_t CecLogicalAddress = 0;
    int32_t Major = 0;
    int32_t Minor = 0;
};

// An input source.
class CBInputListCourier : public CBListCourier {
    KIT_CLASS(ListForm, CBInputListCourier, CBListCourier)
};

// A connected HDMI-CEC device.
class CBCECListCourier : public CBListCourier {
    KIT_CLASS(ListForm, CBCECListCourier, CBListCourier)
public:
    uint8_t CecLogicalAddress = 0;
};

}  // namespace ListForm
