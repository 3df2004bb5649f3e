#include "platform/dorv/Dorv.h"

#include "platform/sim/Call.h"

#include "kit/system/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

extern "C" int32_t DorvInit(void)
{
    Sim::Call call("DorvInit");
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

extern "C" int32_t DorvMediaRequestPicture(void* dorv, KitObject item, int32_t mode)
{
    Sim::Call call("DorvMediaRequestPicture", dorv, item, mode);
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

extern "C" int32_t DorvGuiRotateImage(void* dorv, KitObject canvas, int32_t* width, int32_t* height, int32_t angle)
{
    Sim::Call call("DorvGuiRotateImage", dorv, canvas, width ? *width : 0, height ? *height : 0, angle);
    if (call.Run() && width && height && (angle == 90 || angle == 270))
        std::swap(*width, *height);
    call.Out(width);
    call.Out(height);
    return call.Return(0);
}

namespace {
// The one user wallpaper the layer keeps.
constexpr const char* UserWallpaper = "/mnt/persistent/user_wallpaper.jpg";
}  // namespace

extern "C" int32_t DorvMediaWallpaperPath(void* dorv, char* path, int32_t size)
{
    Sim::Call call("DorvMediaWallpaperPath", dorv, path, size);
    if (path && size > 0) {
        path[0] = '\0';
        struct stat info {};
        const std::string file = Kit::ResolvePath(UserWallpaper);
        if (call.Run() && stat(file.c_str(), &info) == 0 && std::strlen(UserWallpaper) < static_cast<size_t>(size))
            std::strcpy(path, UserWallpaper);
    }
    return call.Return(0);
}

extern "C" int32_t DorvMediaWallpaperDelete(void* dorv)
{
    Sim::Call call("DorvMediaWallpaperDelete", dorv);
    if (call.Run())
        unlink(Kit::ResolvePath(UserWallpaper).c_str());
    return call.Return(0);
}
