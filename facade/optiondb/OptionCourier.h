#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace OptionDatabase {

// What a list option shows: the text of one item and the item's code. A new
// courier is made by every GetData of a list option; the kind of courier
// tells a client that the option is a list.
class OptionCourier : public Kit::XObject {
    KIT_CLASS(OptionDatabase, OptionCourier, Kit::XObject)
public:
    Kit::String Text;
    // A second text; no option of the database fills it.
    Kit::String Text2;
    int32_t Value = 0;
};

// What a slider option shows: its range, its step and the setting's current
// value. Its Max, Min and Step are properties so that the settings object's
// range table can write them through references.
class SliderCourier : public Kit::XObject {
    KIT_CLASS(OptionDatabase, SliderCourier, Kit::XObject)
public:
    int32_t OnGetMax() { return Max; }
    void OnSetMax(int32_t value) { Max = value; }
    int32_t OnGetMin() { return Min; }
    void OnSetMin(int32_t value) { Min = value; }
    int32_t OnGetStep() { return Step; }
    void OnSetStep(int32_t value) { Step = value; }

    Kit::String Text;
    int32_t Max = 0;
    int32_t Min = 0;
    int32_t Step = 0;
    int32_t Value = 0;
};

}  // namespace OptionDatabase
