#include "core/subsystem/NonMenuServices.h"

namespace SubSystem {

namespace {

// Set and read on the GUI thread only.
NonMenuServices* BoundServices = nullptr;

}  // namespace

NonMenuServices* BoundNonMenuServices()
{
    return BoundServices;
}

NonMenuServices* BindNonMenuServices(NonMenuServices* services)
{
    NonMenuServices* before = BoundServices;
    BoundServices = services;
    return before;
}

}  // namespace SubSystem
