#include "menus/third/PageRows.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/rows/SubMenuItemValueSelect.h"

namespace MenuSystem {

SubMenuItem* MakeRow(RowKind kind)
{
    if (kind == RowKind::Select)
        return Kit::New<SubMenuItemValueSelect>();
    return Kit::New<SubMenuItem>();
}

const Kit::Class* TargetClass(const char* name)
{
    return name ? Kit::FindClass(name) : nullptr;
}

}  // namespace MenuSystem
