/*
 * Finds the class a row opens; a class accessor wins over a name.
 */
#include "menus/third/RowTarget.h"

#include "kit/runtime/ClassRegistry.h"

namespace MenuSystem {

const Kit::Class* RowTarget::Resolve() const
{
    if (Type)
        return &Type();
    return Name ? Kit::FindClass(Name) : nullptr;
}

}  // namespace MenuSystem
