/*
 * Connects the user interface to the Dorv media layer. Requests go down as calls on globalDorv,
 * and answers come back as events through HandleEvent, which updates the wrapper's own lists and
 * then, for most kinds, dispatches to Root for the views. Initialize supplies Root, and
 * DorvInitialize starts the layer and sets its DLNA roles. The medium list is the main shared
 * state: events mark it changed, and the lookups read it by index or URI.
 */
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

// The controller list starts empty, and HandleEvent marks it changed when a DmcEvent arrives.
MediaWrapper::MediaWrapper()
{
    ControllerList->Type = ListWidgets::DataSource::External;
    ControllerList->Count = 0;
    auto* registered = Kit::New<Media::DataSource>();
    registered->Type = ListWidgets::DataSource::Dynamic;
    registered->ItemClass = &RootDataItem::ClassOf();
    RegisteredServers = registered;
}

// ---- Start-up and reset ------------------------------------------------------------------

void MediaWrapper::DorvInitialize(bool dlna, bool renderer, bool)
{
    // While the layer runs, a second call is ignored along with its arguments; SetEnableDlna is
    // the way to change the roles later.
    if (DorvInitialized)
        return;
    const int32_t result = DorvInit();
    if (result != 0) {
        // The flag stays false after a failure, so a later call can try again.
        DorvInitialized = false;
        Kit::Trace("DorvInit() error, return", result);
        return;
    }
    DorvInitialized = true;
    DmrEnabled = renderer;
    DlnaEnabled = dlna;
    // The renderer role needs DLNA: with dlna false and renderer true, the layer is still sent
    // NONE. SetEnableDlna then works out both flags again from the bits sent.
    if (!dlna)
        SetEnableDlna(DORV_MEDIA_ENABLE_NONE);
    else if (!renderer)
        SetEnableDlna(DORV_MEDIA_ENABLE_DMP);
    else
        SetEnableDlna(DORV_MEDIA_ENABLE_DMP | DORV_MEDIA_ENABLE_DMR);
    Kit::Trace("DorvInit() OK");
}

void MediaWrapper::DorvDeinitialize()
{
    if (DorvInitialized) {
        const int32_t result = DorvDeinit();
        if (result != 0) {
            Kit::Trace("DorvDeinit() Error, return", result);
            // Returning here leaves DorvInitialized true, so the shutdown can be repeated and
            // DorvInitialize will not start the layer a second time.
            return;
        }
    }
    Kit::Trace("DorvDeinit() OK");
    DorvInitialized = false;
}

// Both flags are derived from the same bits the layer receives, so they agree with it. DmrEnabled
// also decides whether HandleEvent passes renderer status on.
void MediaWrapper::SetEnableDlna(int32_t flags)
{
    Kit::Trace("-- Gui: DorvMediaEnableDLNA --", flags);
    DlnaEnabled = (flags & DORV_MEDIA_ENABLE_DMP) != 0;
    DmrEnabled = (flags & DORV_MEDIA_ENABLE_DMR) != 0;
    DorvMediaEnableDLNA(globalDorv, flags);
}

// Passes the flag straight to the layer; DlnaEnabled and DmrEnabled keep their earlier values,
// unlike in SetEnableDlna.
void MediaWrapper::EnableDlna(int32_t flag)
{
    DorvMediaEnableDLNA(globalDorv, flag);
}

// A null root is fatal. The decoded picture's 960 by 540 canvas is created here and let go by
// Reset.
void MediaWrapper::Initialize(Core::Root* root)
{
    if (!root)
        Kit::Panic("Initialize root should not be null");
    Root = root;
    DecodedPicture = Kit::New<Graphics::Canvas>(960, 540);
    Kit::Trace("Media Wrapper is Initialized ", this);
}

// Drops the browsing, playlist and picture state but keeps Root and the layer running, so events
// still arrive. With no current browse source, a late page of entries is discarded by HandleEvent
// unless background music is browsing.
void MediaWrapper::Reset()
{
    MediumList->OnSetChanged(true);
    DmrActive = false;
    CurMedium = nullptr;
    NewBrowseDataSource = nullptr;
    RootBrowseDataSource = nullptr;
    LastBrowseDataSource = nullptr;
    currentBrowseDataSource = nullptr;
    DecodedPicture = nullptr;
    Playlist = nullptr;
    PlaylistFolder = nullptr;
    CustomPlaylist = nullptr;
    playlistClass = nullptr;
}

void MediaWrapper::StartMedia(int32_t code, const char* argument)
{
    DorvMediaStart(globalDorv, code, argument);
}

void MediaWrapper::StopMedia(int32_t code)
{
    DorvMediaStop(globalDorv, code);
}

// ---- Media list -----------------------------------------------------------------------

Core::Root* MediaWrapper::RequestMediumList()
{
    if (!Root)
        Kit::Panic("Root cannot be null");
    return Root;
}

int32_t MediaWrapper::GetMediumCount()
{
    // With no first list yet this goes through RequestMediumList, which panics when Root is
    // missing; the count is then read at once and can still be zero.
    if (!MediumList->OnGetFirstList())
        RequestMediumList();
    return MediumList->OnGetCount();
}

MediumDevice* MediaWrapper::GetMedium(int32_t index)
{
    return ConvertToMedium(MediumList->GetItemAtAbsolute(index));
}

// Makes a new device at each call, so compare devices by UID and not by pointer. A null entry
// gives null, which GetMedium passes on. Type and Uri matter beyond display, since BrowsesUsb
// tests both.
MediumDevice* MediaWrapper::ConvertToMedium(ListWidgets::DataItem* entry)
{
    if (!entry)
        return nullptr;
    auto* device = Kit::New<MediumDevice>();
    if (Kit::Cast<ServerRootDataItem>(entry)) {
        device->Type = MediumDevice::TypeServer;
        device->Available = true;
    } else if (Kit::Cast<UsbRootDataItem>(entry)) {
        device->Type = MediumDevice::TypeUsb;
        device->Available = true;
    } else {
        device->Type = MediumDevice::TypeOther;
    }
    device->Name = entry->Caption;
    device->UID = entry->UID;
    if (auto* media = Kit::Cast<Media::DataItem>(entry))
        device->Uri = media->Uri;
    return device;
}

// An unknown code gives an empty string, a name that BrowsesUsb never matches.
Kit::String MediaWrapper::ConvertRemovableCode(int32_t code)
{
    switch (code) {
    case Events::MediumUsbA:
        return "usba";
    case Events::MediumUsbB:
        return "usbb";
    case Events::MediumUsbC:
        return "usbc";
    case Events::MediumUsbD:
        return "usbd";
    case Events::MediumMmc:
        return "mmc";
    default:
        return {};
    }
}

// The name may stand anywhere in the current medium's URI, so "usba" matches any URI containing
// those letters. The empty check comes first so that a missing name cannot count as found.
bool MediaWrapper::BrowsesUsb(const Kit::String& name)
{
    return CurMedium && CurMedium->Type == MediumDevice::TypeUsb && !name.IsEmpty() && CurMedium->Uri.Find(name) >= 0;
}

// Turning music on starts it only during a slideshow with music selected; otherwise the playing
// state is left alone. The answer is the state after the requests, so it can be false even when on
// is true.
bool MediaWrapper::ApplyBackgroundMusic(bool on, bool slideshow)
{
    if (on) {
        if (slideshow && IsBgmSelected())
            RequestBgmPlay();
    } else {
        RequestBgmStop();
        BgmReset();
    }
    return BgmPlaying;
}

bool MediaWrapper::RequestWakeOnLan(int32_t uid)
{
    const int32_t count = GetMediumCount();
    for (int32_t i = 0; i < count; ++i) {
        ListWidgets::DataItem* entry = MediumList->GetItemAtAbsolute(i);
        if (entry && entry->UID == uid) {
            Kit::Trace("Call DORV to wake the device\n");
            return true;
        }
    }
    return false;
}

// Gives null both for an unknown URI and for an entry that is neither a server nor a USB root, so
// callers must check. The name comes from the entry's Title, where ConvertToMedium takes its
// Caption.
MediumDevice* MediaWrapper::GetMediumDetail(const Kit::String& uri)
{
    Media::DataItem* entry = MediumList->SearchByUri(uri);
    if (!entry) {
        Kit::Trace("Can not find the server");
        return nullptr;
    }
    if (auto* server = Kit::Cast<ServerRootDataItem>(entry)) {
        auto* device = Kit::New<MediaServer>();
        device->Type = MediumDevice::TypeServer;
        device->MacAddr = "00:00:00:00:00:00";
        device->IpAddr = server->IpAddr;
        device->UID = entry->UID;
        device->Name = entry->Title;
        device->Registered = true;
        device->Detail1 = 1024;
        device->Detail2 = 512;
        device->Available = true;
        device->Status = 0;
        device->IsLocal = false;
        return device;
    }
    if (Kit::Cast<UsbRootDataItem>(entry)) {
        auto* device = Kit::New<UsbMediumDevice>();
        device->Type = MediumDevice::TypeUsb;
        device->Port = "Port 1:1";
        device->UID = entry->UID;
        device->Name = entry->Title;
        device->Detail1 = 1024;
        device->Detail2 = 512;
        device->IsLocal = true;
        device->Available = true;
        return device;
    }
    return nullptr;
}

bool MediaWrapper::IsAVCHDContentPresent()
{
    if (!CurMedium)
        return false;
    // Starts at 0 so that the answer is false if the layer writes nothing.
    int32_t present = 0;
    DorvMediaAVCHDGetMediumAvailabliity(globalDorv, CurMedium->UID, &present);
    return present != 0;
}

// ---- Pictures and the wallpaper ------------------------------------------------------------

namespace {

constexpr const char* MediaDefaultWallpaperName = "/QAVE/default_wallpaper.jpg";

// The buffer starts zeroed and its last byte is forced to zero, so the string always ends within
// it. If the layer writes nothing the path is empty, which the callers below take as no user
// wallpaper.
std::string LayerWallpaperPath()
{
    char path[256] = {};
    DorvMediaWallpaperPath(globalDorv, path, sizeof path);
    path[sizeof path - 1] = '\0';
    return path;
}

}  // namespace

// Accepts 90, 180, 270 and 360 only; 0 fails the lower bound and 45 the remainder test. Refused
// input gives {0, 0} and leaves the bitmap alone. The size goes to the layer by pointer, so the
// returned point is whatever it holds after the turn.
Kit::Point MediaWrapper::SetBitmapOrientation(Graphics::Canvas* bitmap, int32_t angle, Kit::Point size)
{
    if (!bitmap || size.X <= 0 || size.Y <= 0 || angle < 1 || angle > 360 || angle % 90 != 0)
        return {0, 0};
    int32_t width = size.X;
    int32_t height = size.Y;
    DorvGuiRotateImage(globalDorv, Kit::ToC(bitmap), &width, &height, angle);
    return {width, height};
}

// The user's wallpaper wins over the default one. The default path is resolved just for the
// existence test and returned unresolved; an empty string means there is neither.
Kit::String MediaWrapper::GetWallpaperPath()
{
    const std::string path = LayerWallpaperPath();
    if (!path.empty())
        return Kit::String::FromAnsi(path);
    Kit::Trace("No user wallpaper set, check if there is a default wallpaper");
    struct stat info {};
    if (stat(Kit::ResolvePath(MediaDefaultWallpaperName).c_str(), &info) == 0)
        return MediaDefaultWallpaperName;
    Kit::Trace("No default wallpaper either");
    return {};
}

bool MediaWrapper::IsUserWallpaperSet()
{
    // Asks the layer alone, so a default wallpaper does not count as set.
    return !LayerWallpaperPath().empty();
}

void MediaWrapper::CopyUserWallpaper(int32_t index, const Kit::String&)
{
    if (!currentBrowseDataSource) {
        Kit::Trace("currentBrowseDataSource is null");
        return;
    }
    // An entry that is not a picture fails the cast and nothing is requested from the layer.
    if (auto* picture = Kit::Cast<PictureDataItem>(CurrentEntry(index)))
        DorvMediaRequestPicture(globalDorv, Kit::ToC(picture), 1);
    Kit::Trace("Copying the user wallpaper ......");
}

void MediaWrapper::DeleteUserWallpaper(const Kit::String& path)
{
    std::string text = path.ToAnsi();
    // Limits the logged path to 255 characters; the deletion below does not use it.
    if (text.size() > 255)
        text.resize(255);
    std::printf(">>>>>%s: Delete user wallpaper %s\n", "DeleteUserWallpaper", text.c_str());
    DorvMediaWallpaperDelete(globalDorv);
}

// ---- Events of the layer ------------------------------------------------------------------

bool MediaWrapper::HandleEvent(Core::Event* event)
{
    // Events can arrive before Initialize, so the root is borrowed from the application facade;
    // having none there either is fatal, as nothing could be dispatched.
    if (!Root) {
        Kit::Trace("!!!MediaWrapper NOT Initialized!!!, Try get Root from outside");
        Root = MainApp::Facade().Root.Get();
        if (!Root)
            Kit::Panic("Still Got Null Root");
    }

    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        Kit::Trace("=========Media::StatusEvent ===========", status->Code, status->SubCode0, status->SubCode1,
                   status->SubCode2, status->SubCode3);
        // The list is marked before the event goes out, so views that react to it already find the
        // list changed.
        if (status->IsMedium(Events::MediumChange::Inserted) || status->IsMedium(Events::MediumChange::Removed))
            MediumList->OnSetChanged(true);
        Root->DispatchEvent(event);
        return true;
    }
    if (Kit::Cast<ServerEvent>(event)) {
        MediumList->OnSetChanged(true);
        Root->DispatchEvent(event);
        return true;
    }
    if (auto* pageEvent = Kit::Cast<DataItemListEvent>(event)) {
        auto* update = Kit::New<DataListUpdateEvent>();
        // While background music is browsing, the page belongs to its own source and not to the
        // one on screen.
        ContainerDataSource* target =
            BgmBrowsing ? static_cast<ContainerDataSource*>(BgmCurrentBrowseDataSource.Get()) : currentBrowseDataSource;
        if (!target)
            return true;
        // A one-time skip: a false flag discards exactly one page and is set again, so the page
        // after it is accepted.
        if (!AcceptNextPage) {
            AcceptNextPage = true;
            return true;
        }
        // Views receive the update event even when the page has no list, so they still learn that
        // the request was answered.
        if (pageEvent->List)
            target->AppendList(pageEvent->List);
        Root->DispatchEvent(update);
        return true;
    }
    if (auto* metadata = Kit::Cast<MetadataEvent>(event)) {
        MediaDataItem* entry = metadata->Item;
        if (!entry)
            Kit::Panic("Wrong data item type");
        auto* ready = Kit::New<MetadataReadyEvent>();
        auto* item = Kit::New<MediaItem>();
        // Index carries the entry's UID, not its position in a list.
        item->Index = entry->UID;
        if (entry->HasThumb())
            item->Thumb = entry->Thumb.Get();
        item->Title = entry->Title;
        item->Uri = entry->Uri;
        if (entry->HasMetadata())
            item->Metadata = entry->Metadata.Get();
        if (auto* picture = Kit::Cast<PictureMetadata>(item->Metadata.Get())) {
            // Splits at the first T and puts a space in its place: for "AAAATBBBB" t is 4, so
            // Left(4), a space and Middle(5) give "AAAA BBBB". Text without a T stays as it is.
            const int32_t t = picture->Creation.Find(u'T');
            if (t >= 0)
                picture->Creation = picture->Creation.Left(t) + " " + picture->Creation.Middle(t + 1, 0x7fffffff);
        }
        ready->Item = item;
        Root->DispatchEvent(ready);
        return true;
    }
    if (Kit::Cast<PictureEvent>(event)) {
        Root->DispatchEvent(event);
        return true;
    }
    if (auto* dmr = Kit::Cast<Events::DMRStatusEvent>(event)) {
        // With the renderer role off, the event is reported as handled but goes no further.
        if (!DmrEnabled)
            return true;
        Kit::Trace("===========Media::DMRStatusEvent===========", dmr->Code1, dmr->Code2, dmr->String0);
        if (auto* entry = Kit::Cast<Media::DataItem>(dmr->DataItem.Get())) {
            DmrMediaItem->Bitmap = entry->Bitmap.Get();
            DmrMediaItem->UID = entry->UID;
            DmrMediaItem->ThumbState = entry->ThumbState;
            DmrMediaItem->Thumb = entry->Thumb.Get();
            DmrMediaItem->Uri = entry->Uri;
            DmrMediaItem->Title = entry->Title;
            DmrMediaItem->Caption = entry->Caption;
        }
        // These follow the copy above on purpose: the event's own strings replace the entry's URI,
        // title and caption, and they are set even when the event carries no entry.
        DmrMediaItem->Uri = dmr->String0;
        DmrMediaItem->Title = dmr->String1;
        DmrMediaItem->Caption = dmr->String1;
        DmrActive = true;
        Root->DispatchEvent(event);
        return true;
    }
    if (auto* dmc = Kit::Cast<DmcEvent>(event)) {
        Kit::Trace("==================DmcEvent===============", dmc->Text, dmc->Code);
        ControllerList->OnSetChanged(true);
        Kit::Trace("DMC list is changed");
        // Unlike the branches above, this one does not dispatch to Root and answers false, so the
        // caller sees the event as not handled.
        return false;
    }
    return false;
}

}  // namespace Media
