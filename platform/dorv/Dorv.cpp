#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/dorv/MediaFiles.h"

#include "platform/sim/Call.h"

#include "kit/system/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

extern "C" int32_t DorvInit(void)
{
    Sim::Call call("DorvInit");
    if (call.Run()) {
        {
            std::lock_guard lock(Dorv::Lib().Lock);
            Dorv::Lib().Stopped = false;
        }
        Dorv::AllowMediaProbe();
        // The set's default wallpaper, when the root has none yet.
        struct stat info {};
        const std::string wallpaper = Kit::ResolvePath("/QAVE/default_wallpaper.jpg");
        if (stat(wallpaper.c_str(), &info) != 0)
            Dorv::WriteDefaultWallpaper(wallpaper);
    }
    return call.Return(0);
}

// The media data model's calls that need no media library (the others are in
// DorvMedia.cpp).

extern "C" int32_t DorvMediaSelectItem(void* dorv, KitObject item)
{
    Sim::Call call("DorvMediaSelectItem", dorv, item);
    return call.Return(0);
}

extern "C" int32_t DorvMediaStart(void* dorv, int32_t code, const char* uri)
{
    Sim::Call call("DorvMediaStart", dorv, code, uri);
    return call.Return(0);
}

extern "C" void DorvGuiSettingsPrintQaOutput(void* dorv, const char* text)
{
    Sim::Call call("DorvGuiSettingsPrintQaOutput", dorv, text);
    call.Run();
}

extern "C" int32_t DorvDeinit(void)
{
    Sim::Call call("DorvDeinit");
    if (call.Run()) {
        // The layer's threads call nothing in the program any more (what
        // they have scheduled finds the layer stopped), the requests that
        // will not be answered give their objects back, and the media probe
        // ends now rather than with the answer it may owe.
        {
            std::lock_guard lock(Dorv::Lib().Lock);
            Dorv::Lib().Stopped = true;
        }
        Dorv::LetGoOfAll();
        Dorv::StopMediaProbe();
    }
    return call.Return(0);
}

extern "C" int32_t DorvMediaStop(void* dorv, int32_t code)
{
    Sim::Call call("DorvMediaStop", dorv, code);
    return call.Return(0);
}

extern "C" int32_t DorvMediaSetSortMode(void* dorv, int32_t mode)
{
    Sim::Call call("DorvMediaSetSortMode", dorv, mode);
    return call.Return(0);
}

extern "C" int32_t DorvMediaAVCHDGetMediumAvailabliity(void* dorv, int32_t medium, int32_t* present)
{
    Sim::Call call("DorvMediaAVCHDGetMediumAvailabliity", dorv, medium, present);
    if (present)
        *present = 0;
    call.Out(present);
    return call.Return(0);
}
