#include "kit/runtime/ClassRegistry.h"

#include <algorithm>
#include <vector>

namespace Kit {

namespace {

std::vector<const Class*>& Registered()
{
    static std::vector<const Class*> classes;
    return classes;
}

}  // namespace

void RegisterClass(const Class& cls)
{
    std::vector<const Class*>& classes = Registered();
    if (std::find(classes.begin(), classes.end(), &cls) == classes.end())
        classes.push_back(&cls);
}

const Class* FindClass(std::string_view name)
{
    for (const Class* cls : Registered())
        if (name == cls->Name)
            return cls;
    return nullptr;
}

}  // namespace Kit
