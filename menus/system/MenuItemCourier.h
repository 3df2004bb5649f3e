#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace MenuSystem {

// One menu row's data carried in and out of the row (its GetData and
// SetData): the caption, the help text and two row values handed back
// unchanged.
class MenuItemCourier : public Kit::XObject {
    KIT_CLASS(MenuSystem, MenuItemCourier, Kit::XObject)
public:
    Kit::String Text;
    Kit::String HelpString;
    int32_t Word1 = 0;
    int32_t Word2 = 0;
};

}  // namespace MenuSystem
