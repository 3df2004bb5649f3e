#include "platform/dorv/Dorv.h"

#include "platform/sim/Call.h"

extern "C" void DorvNetworkStatusChanged(void* dorv, uint16_t status)
{
    Sim::Call call("DorvNetworkStatusChanged", dorv != nullptr ? 1 : 0, static_cast<int32_t>(status));
    call.Run();
}

extern "C" int32_t DorvInit(void)
{
    Sim::Call call("DorvInit");
    return call.Return(0);
}

extern "C" int32_t DorvMediaEnableDLNA(void* dorv, int32_t flags)
{
    Sim::Call call("DorvMediaEnableDLNA", dorv, flags);
    return call.Return(0);
}
