// The home network's side of the media layer: the media servers found and
// registered, the media controllers allowed to push to the set, and the
// media renderer's switch.

#include "media/wrapper/MediaWrapper.h"

#include "core/events/MediaEvents.h"
#include "core/events/ProcessState.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "media/data/MediaEvents.h"
#include "platform/dorv/Dorv.h"

#include "kit/system/Paths.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace Media {

// ---- Servers, controllers and the renderer -------------------------------------------------

void MediaWrapper::GetMediaServerList()
{
    // Makes a snapshot of the servers in MediumList. Entries that are not servers are skipped, so
    // positions differ between the two lists: with a USB medium at 0 and servers at 1 and 2, the
    // servers stand at 0 and 1 here.
    const int32_t count = GetMediumCount();
    auto* servers = Kit::New<Media::DataSource>();
    servers->Type = ListWidgets::DataSource::Dynamic;
    servers->ItemClass = &RootDataItem::ClassOf();
    for (int32_t i = 0; i < count; ++i) {
        auto* entry = Kit::Cast<ServerRootDataItem>(MediumList->GetItemAtAbsolute(i));
        if (!entry)
            continue;
        // The last argument is the current tail, so servers keep the order of MediumList. An empty
        // list has no tail, hence the null for the first insert.
        servers->Insert(entry, nullptr, servers->OnGetCount() == 0 ? nullptr : servers->OnGetLast());
    }
    // Assigned only once the list is full. The indexes given to GetMediaServer and
    // RegisterMediaServer count in this snapshot, so they may mean another server after the next
    // call.
    MediaServers = servers;
}

int32_t MediaWrapper::GetMediaServerCount()
{
    // Zero while no snapshot has been made, the same answer as for a network without servers.
    return MediaServers ? MediaServers->OnGetCount() : 0;
}

MediaServer* MediaWrapper::GetMediaServer(int32_t index)
{
    if (!MediaServers)
        return nullptr;
    auto* entry = Kit::Cast<Media::DataItem>(MediaServers->GetItemAtAbsolute(index));
    if (!entry)
        return nullptr;
    // A new record for each call. Registered is looked up at this moment, so a record already
    // handed out does not follow later registrations.
    auto* server = Kit::New<MediaServer>();
    server->Type = MediumDevice::TypeServer;
    server->UID = entry->UID;
    server->Name = entry->Caption;
    server->Available = true;
    server->Registered = RegisteredServers->Search(entry) != nullptr;
    return server;
}

bool MediaWrapper::RegisterMediaServer(int32_t index)
{
    // The limit is tested before the insert: with seven registered the eighth is accepted, with
    // eight the call returns false and the list is unchanged.
    if (!MediaServers || GetRegisteredServerCount() >= MediaMEDIA_SERVER_REGISTER_MAX)
        return false;
    auto* copy = Kit::New<RootDataItem>();
    // The copy carries no layer handle: only the snapshot entry gives its
    // handle back when it is reclaimed.
    if (auto* entry = Kit::Cast<RootDataItem>(MediaServers->GetItemAtAbsolute(index))) {
        copy->Caption = entry->Caption;
        copy->Count = entry->Count;
        copy->UID = entry->UID;
        copy->Uri = entry->Uri;
        copy->Title = entry->Title;
    }
    // Appended at the tail, so the indexes of the servers registered earlier stay as they were.
    RegisteredServers->Insert(copy, nullptr,
                              RegisteredServers->OnGetCount() == 0 ? nullptr : RegisteredServers->OnGetLast());
    return true;
}

bool MediaWrapper::UnRegisterMediaServer(int32_t index)
{
    // This also covers the empty list, where the count is 0 and no index passes.
    if (index < 0 || index >= GetRegisteredServerCount())
        return false;
    // Later entries move down by one: after removing 1 of 0, 1 and 2, the former 2 is at 1. To
    // remove several by index, go from the highest down.
    RegisteredServers->Remove(RegisteredServers->GetItemAtAbsolute(index));
    return true;
}

int32_t MediaWrapper::GetRegisteredServerCount()
{
    return RegisteredServers->OnGetCount();
}

ListWidgets::DataItem* MediaWrapper::GetRegisteredMeidaServer(int32_t index)
{
    return RegisteredServers->GetItemAtAbsolute(index);
}

void MediaWrapper::RequestMediaControllorList()
{
    Kit::Trace("RequestMediaControllorList, list will be get when GetMediaControllorCount() is called");
}

int32_t MediaWrapper::GetMediaControllorCount()
{
    // Counts the live list directly; there is no snapshot step as there is for servers.
    return ControllerList->OnGetCount();
}

MediaControllor* MediaWrapper::GetMediaControllor(int32_t index)
{
    // Unlike GetMediaServer, this never returns null. A bad index yields the untouched record,
    // with Available false, Type TypeNone and UID 0, so callers test Available.
    auto* controller = Kit::New<MediaControllor>();
    if (index < 0 || index >= ControllerList->OnGetCount())
        return controller;
    if (auto* entry = Kit::Cast<DmcRootDataItem>(ControllerList->GetItemAtAbsolute(index))) {
        controller->UID = entry->UID;
        controller->Name = entry->Caption;
        controller->Available = true;
        controller->Type = MediumDevice::TypeController;
        controller->IpAddr = entry->IpAddr;
        controller->MacAddr = entry->MacAddr;
        controller->Registered = entry->Approved;
        Kit::Trace("DMC Mac and aprove ", entry->MacAddr, entry->Approved);
    }
    return controller;
}

void MediaWrapper::RegisterMediaControllor(int32_t index)
{
    auto* entry = index >= 0 && index < ControllerList->OnGetCount()
                      ? Kit::Cast<DmcRootDataItem>(ControllerList->GetItemAtAbsolute(index))
                      : nullptr;
    if (entry && entry->Approved)
        Kit::Trace("Already registered");
    else
        ControllerList->OnSetChanged(true);
}

void MediaWrapper::UnRegisterMediaControllor(int32_t index)
{
    // The range is checked before the list is asked; a bad index or an entry of another class ends
    // as null.
    auto* entry = index >= 0 && index < ControllerList->OnGetCount()
                      ? Kit::Cast<DmcRootDataItem>(ControllerList->GetItemAtAbsolute(index))
                      : nullptr;
    // Null counts as not registered, so the list is flagged as changed only for an approved
    // controller.
    if (entry && entry->Approved)
        ControllerList->OnSetChanged(true);
    else
        Kit::Trace("Already Unregistered");
}

void MediaWrapper::RemoveMediaControllor()
{
    ControllerList->OnSetChanged(true);
}

void MediaWrapper::ResetDmcAccessControl()
{
    ControllerList->OnSetChanged(true);
}

bool MediaWrapper::IsDmrConfiged()
{
    std::puts("DMR feature is disabled");
    // A fixed answer that does not look at DmrEnabled, so SetDmrEnable has no influence on it.
    return false;
}

bool MediaWrapper::GetDmrEnable()
{
    std::printf("%s : This API will be obsolete\n", "GetDmrEnable");
    return DmrEnabled;
}

void MediaWrapper::SetDmrEnable(bool flag)
{
    // Setting the value already held does nothing and prints nothing.
    if (flag == DmrEnabled)
        return;
    DmrEnabled = flag;
    std::printf("%s : This API will be obsolete\n", "SetDmrEnable");
}

void MediaWrapper::SetMaxDMCVolume(int32_t volume)
{
    std::printf("SetMaxDMCVolume not support yet! %d \n", volume);
}

}  // namespace Media
