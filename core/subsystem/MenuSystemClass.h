#pragma once

#include <cstdint>

#include "core/subsystem/SubSystemClass.h"

namespace SubSystem {

// The base of the menu subsystem: a subsystem that can remember a focused row
// per menu level (the base remembers nothing and answers row 1).
class MenuSystemClass : public SubSystemClass {
    KIT_CLASS(SubSystem, MenuSystemClass, SubSystemClass)
public:
    virtual void SetMenuIndex(int32_t level, int32_t index);
    virtual int32_t GetMenuIndex(int32_t level);
};

}  // namespace SubSystem
