#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"

namespace ListForm {

// The records of the input lists and the input labelling list.

// One input of the input list: Text is the input's name.
class InputCourier : public ListCourier {
    KIT_CLASS(ListForm, InputCourier, ListCourier)
public:
    uint8_t CecLogicalAddress = 0;
    bool HasCecDevice = false;
    int32_t SourceId = 0;
    Kit::String LabelText;
    int32_t SourceType = 0;
};

// One HDMI-CEC device behind an input: Text is the device's name.
class CecInputCourier : public ListCourier {
    KIT_CLASS(ListForm, CecInputCourier, ListCourier)
public:
    bool IsCurrent = false;
    uint8_t CecLogicalAddress = 0;
    int32_t SourceId = 0;
};

// One input of the labelling list: its name, label, skip mark and the text
// the viewer typed last.
class InputLabelingCourier : public ListCourier {
    KIT_CLASS(ListForm, InputLabelingCourier, ListCourier)
public:
    bool IsSkip = false;
    int32_t SourceId = 0;
    Kit::String LabelText;
    // 9 fixed label choices, 10 when a custom label exists.
    int32_t LabelOptionNum = 9;
    Kit::String CustomLabel;
};

}  // namespace ListForm
