/*
 * Ignores any row it is given and answers 1 whatever the level.
 */
#include "core/subsystem/MenuSystemClass.h"

namespace SubSystem {

void MenuSystemClass::SetMenuIndex(int32_t, int32_t) {}

int32_t MenuSystemClass::GetMenuIndex(int32_t)
{
    return 1;
}

}  // namespace SubSystem
