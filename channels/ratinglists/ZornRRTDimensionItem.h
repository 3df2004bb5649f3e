#pragma once

#include <cstdint>

#include "lists/listform/ListItem.h"

namespace ListForm {

// One row of the framed-look dimension list (250 x 28): the dimension's name
// from x 8.
class ZornRRTDimensionItem : public ListItem {
    KIT_CLASS(ListForm, ZornRRTDimensionItem, ListItem)
public:
    ZornRRTDimensionItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;
    void Refresh() override;

    int32_t Dimension = 0;
};

}  // namespace ListForm
