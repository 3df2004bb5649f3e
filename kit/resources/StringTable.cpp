/*
 * Resolves text names by linear scan; the constant found picks the language.
 */
#include "kit/resources/StringTable.h"

namespace Resources {

const StringConstant* StringTable::Find(std::string_view name) const
{
    // Compares characters, not pointers; the first of duplicate names wins.
    for (const StringConstant* entry : Entries_)
        if (name == entry->Name)
            return entry;
    return nullptr;
}

std::u16string_view StringTable::Get(std::string_view name, int language) const
{
    const StringConstant* entry = Find(name);
    return entry ? entry->Get(language) : std::u16string_view();
}

}  // namespace Resources
