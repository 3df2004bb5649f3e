#include "platform/dorv/Dorv.h"

#include "platform/dorv/ProgramEntries.h"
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

// The media data model's calls. Until the simulated TV has a media library the
// layer knows no media: the medium list stays empty and no page is answered.

extern "C" int32_t DorvMediaGetMediumList(void* dorv, int32_t kind, KitObject list)
{
    Sim::Call call("DorvMediaGetMediumList", dorv, kind, list);
    return call.Return(0);
}

extern "C" int32_t DorvMediaGetAvailabilityPerMedium(void* dorv, KitObject root, KitObject record)
{
    Sim::Call call("DorvMediaGetAvailabilityPerMedium", dorv, root, record);
    // Five groups of four counters (music, pictures, movies, flash, AVCHD),
    // written into the record through the program's accessors.
    int32_t counts[5][4] = {};
    call.Run();
    call.Out(&counts);
    using GetGroup = KitObject(KitObject, int32_t);
    using SetCounter = void(KitObject, int32_t, int32_t);
    auto* getGroup = Dorv::ProgramEntry<GetGroup>("MediaMediaAvailability__GetGroup");
    auto* setCounter = Dorv::ProgramEntry<SetCounter>("MediaMediaCount__SetCounter");
    if (record && getGroup && setCounter)
        for (int32_t group = 0; group < 5; ++group)
            if (KitObject counter = getGroup(record, group))
                for (int32_t i = 0; i < 4; ++i)
                    setCounter(counter, i, counts[group][i]);
    return call.Return(0);
}

extern "C" int32_t DorvMediaRequestBrowse(void* dorv, KitObject list, int32_t mediaType, int32_t start, int32_t size)
{
    Sim::Call call("DorvMediaRequestBrowse", dorv, list, mediaType, start, size);
    return call.Return(0);
}

extern "C" int32_t DorvMediaConvertObject(void* dorv, int32_t handle, int32_t index, KitObject owner, KitObject* entry)
{
    Sim::Call call("DorvMediaConvertObject", dorv, handle, index, owner, entry);
    if (entry)
        *entry = nullptr;
    call.Out(entry);
    return call.Return(entry && *entry ? 0 : -1);
}

extern "C" int32_t DorvMediaGetObjectListCount(void* dorv, int32_t handle)
{
    Sim::Call call("DorvMediaGetObjectListCount", dorv, handle);
    return call.Return(-1);
}

extern "C" int32_t DorvMediaDeleteObjectList(void* dorv, int32_t handle)
{
    Sim::Call call("DorvMediaDeleteObjectList", dorv, handle);
    return call.Return(0);
}

extern "C" int32_t DorvMediaDeleteObject(void* dorv, int32_t object)
{
    Sim::Call call("DorvMediaDeleteObject", dorv, object);
    return call.Return(0);
}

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

extern "C" int32_t DorvMediaRequestMetadata(void* dorv, KitObject item)
{
    Sim::Call call("DorvMediaRequestMetadata", dorv, item);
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
