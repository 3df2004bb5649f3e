#include "facade/ruziriv/Concerns.h"

#include "facade/ruziriv/Wrapper.h"

namespace MainApp {

// The conversions to the parts need the whole class; this is the one place
// that has it for them.

::Wrapper::Wrapper& Facade()
{
    return *Wrapper.Get();
}

RuziRiv::WrapperDisplayTexts& DisplayTexts()
{
    return *Wrapper.Get();
}

RuziRiv::WrapperNetApps& NetApps()
{
    return *Wrapper.Get();
}

RuziRiv::WrapperPictureOperations& PictureOperations()
{
    return *Wrapper.Get();
}

RuziRiv::WrapperScheduleCalls& ScheduleCalls()
{
    return *Wrapper.Get();
}

RuziRiv::WrapperServiceOperations& ServiceOperations()
{
    return *Wrapper.Get();
}

RuziRiv::NetworkSetup* NetworkSetup()
{
    return Wrapper.Get()->NetworkSetup;
}

}  // namespace MainApp
