#pragma once

#include <cstdint>

#include "kit/runtime/Kit.h"

namespace ListForm {

// The records that carry data items to the rows of the lists (the data
// layer fills them, the lists show them).

// One data item on its way from a data source to a row, or from row to row
// while a list scrolls by one item. Each kind of row has a subclass with its
// further fields.
class ListCourier : public Kit::XObject {
    KIT_CLASS(ListForm, ListCourier, Kit::XObject)
public:
    bool IsDisabled = false;
    Kit::String Text;
    // The absolute 0-based index of the item in its data.
    int32_t Index = 0;
};

// One row of the system information: a caption that carries its own ": "
// and a value.
class SystemInfoCourier : public ListCourier {
    KIT_CLASS(ListForm, SystemInfoCourier, ListCourier)
public:
    Kit::String OnGetValue() { return Value; }
    void OnSetValue(Kit::String value) { Value = value; }
    int32_t OnGetType() { return Type; }
    void OnSetType(int32_t value) { Type = value; }
    Kit::String OnGetCaption() { return Caption; }
    void OnSetCaption(Kit::String value) { Caption = value; }

    Kit::String Value;
    int32_t Type = 1;
    Kit::String Caption;
};

}  // namespace ListForm
