/*
 * Starts the simulated runner by setting a mark in the TV's runtime values, provided the web
 * application partition resolves to a directory.
 */
#include "platform/flash/FlashRunner.h"

#include "kit/system/Paths.h"
#include "platform/sim/Call.h"
#include "platform/sim/Tv.h"

#include <sys/stat.h>

extern "C" {

int32_t flashlite_runner_init(void)
{
    Sim::Call call("flashlite_runner_init");
    if (!call.Run())
        return call.Return(0);
    auto& tv = Sim::Tv::Instance();
    if (tv.RuntimeValue("FlashRunner.Started", 0))
        return call.Return(0);
    // The runner needs its partition; without it there is nothing to run.
    struct stat info {};
    if (stat(Kit::ResolvePath("/mnt/webapps").c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return call.Return(1);
    // Set only after the partition check, so a start that failed can be tried again.
    tv.SetRuntimeValue("FlashRunner.Started", 1);
    return call.Return(0);
}
}
