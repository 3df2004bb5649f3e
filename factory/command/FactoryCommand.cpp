#include "factory/command/FactoryCommand.h"

#include <cstring>

// The factory subsystem's command decoder is not part of this build yet:
// every command answers "nothing to show".
extern "C" void FactoryCommandProcess(const uint32_t*, FactoryCommandResult* result)
{
    if (result)
        std::memset(result, 0, sizeof(*result));
}
