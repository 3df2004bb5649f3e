#include "platform/dorv/Dorv.h"

#include "platform/sim/Call.h"

extern "C" void DorvNetworkStatusChanged(void* dorv, uint16_t status)
{
    Sim::Call call("DorvNetworkStatusChanged", dorv != nullptr ? 1 : 0, static_cast<int32_t>(status));
    call.Run();
}
