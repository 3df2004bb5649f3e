#include "facade/ruziriv/FactoryServices.h"

namespace RuziRiv {

namespace {

// Set and read on the GUI thread only.
FactoryServices* BoundFactory = nullptr;

}  // namespace

FactoryServices* BoundFactoryServices()
{
    return BoundFactory;
}

FactoryServices* BindFactoryServices(FactoryServices* services)
{
    FactoryServices* before = BoundFactory;
    BoundFactory = services;
    return before;
}

}  // namespace RuziRiv
