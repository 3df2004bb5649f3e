#pragma once

#include "kit/runtime/Object.h"
#include "kit/runtime/RefList.h"
#include "kit/runtime/String.h"

#include <cstdint>

namespace Structures {

// One running application of the set: its type (1 the TV user interface,
// 2 the widget engine, 3 and 4 Flash applications, 6 the VUDU dock), name and
// flags (0x20: not in front).
class ActiveAppStatus : public Kit::XObject {
    KIT_CLASS(Structures, ActiveAppStatus, Kit::XObject)
public:
    int32_t AppType = 0;
    Kit::String Name;
    int32_t Flags = 0;
};

// Every running application: ActiveCount of the eight entries are valid.
class AllActiveAppStatus : public Kit::XObject {
    KIT_CLASS(Structures, AllActiveAppStatus, Kit::XObject)
public:
    static constexpr int32_t Capacity = 8;

    AllActiveAppStatus()
    {
        for (int32_t i = 0; i < Capacity; ++i)
            Apps.Append(Kit::New<ActiveAppStatus>());
    }

    int32_t ActiveCount = 0;
    Kit::RefList<ActiveAppStatus> Apps {this};
};

}  // namespace Structures
