/*
 * Keeps classes in the shared runtime state, searched linearly by name.
 */
#include "kit/runtime/ClassRegistry.h"

#include <algorithm>
#include <vector>

#include "kit/runtime/RuntimeState.h"

namespace Kit {

void RegisterClass(const Class& cls)
{
    std::vector<const Class*>& classes = Detail::State().RegisteredClasses;
    // Compares addresses, so two descriptors sharing a name both stay and FindClass returns the
    // earlier.
    if (std::find(classes.begin(), classes.end(), &cls) == classes.end())
        classes.push_back(&cls);
}

const Class* FindClass(std::string_view name)
{
    for (const Class* cls : Detail::State().RegisteredClasses)
        if (name == cls->Name)
            return cls;
    return nullptr;
}

const std::vector<const Class*>& RegisteredClasses()
{
    // Later registrations may invalidate iterators into this list.
    return Detail::State().RegisteredClasses;
}

}  // namespace Kit
