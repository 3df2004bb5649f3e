#include "platform/dorv/DorvMedia.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/dorv/MediaFiles.h"

#include "kit/system/Paths.h"
#include "kit/system/Utf8.h"
#include "platform/chip/OsSem.h"
#include "platform/dorv/Dorv.h"
#include "platform/dorv/ProgramEntries.h"
#include "platform/sim/Call.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/Tv.h"
#include "platform/sim/Worker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The process defines these; a program without them (a test of the platform
// alone) has no GUI semaphore and no root view to report to.
extern "C" {
// The program's root view (a std::atomic of a plain pointer, read as one).
extern std::atomic<void*> rootObject;
}
#pragma weak rootObject
#pragma weak g_gui_mutex

namespace Dorv {

using Sim::MediaServerInfo;

// ---- The program's exported names

const KitClass* ClassNamed(const char* name)
{
    auto* cell = Entry<const KitClass* const>(name);
    return cell ? *cell : nullptr;
}

void WithGui(const std::function<void()>& work)
{
    // The stop is set under the GUI semaphore, so it is read under it: work
    // that waited for the semaphore while the layer stopped does not run.
    auto stopped = [] {
        std::lock_guard lock(Lib().Lock);
        return Lib().Stopped;
    };
    auto* acquire = Entry<int()>("AcquireDorvGuiSem");
    auto* release = Entry<int()>("ReleaseDorvGuiSem");
    if (acquire && release) {
        if (!acquire())
            return;
        if (!stopped())
            work();
        release();
        return;
    }
    const bool locked = &g_gui_mutex != nullptr && g_gui_mutex != nullptr;
    if (locked)
        OS_SemTakeTrack(g_gui_mutex, -1, __FILE__, __LINE__);
    if (!stopped())
        work();
    if (locked)
        OS_SemGive(g_gui_mutex);
}

bool Hold(KitObject object)
{
    auto* lockObject = Entry<void(KitObject)>("KitLockObject");
    if (!lockObject || !object)
        return false;
    lockObject(object);
    std::lock_guard lock(Lib().Lock);
    Lib().Held.insert(object);
    return true;
}

void LetGo(KitObject object)
{
    {
        std::lock_guard lock(Lib().Lock);
        auto found = Lib().Held.find(object);
        if (found == Lib().Held.end())
            return;
        Lib().Held.erase(found);
    }
    if (auto* unlock = Entry<void(KitObject)>("KitUnlockObject"))
        unlock(object);
}

void LetGoOfAll()
{
    std::multiset<KitObject> held;
    {
        std::lock_guard lock(Lib().Lock);
        held.swap(Lib().Held);
    }
    if (auto* unlock = Entry<void(KitObject)>("KitUnlockObject"))
        for (KitObject object : held)
            unlock(object);
}

void Broadcast(KitObject event)
{
    using BroadcastFn = KitObject(KitObject, KitObject);
    auto* broadcast = Entry<BroadcastFn>("CoreGroup__Broadcast");
    void* root = &rootObject != nullptr ? rootObject.load() : nullptr;
    if (broadcast && root && event)
        broadcast(static_cast<KitObject>(root), event);
}

// UTF-8 texts (file names, tags) become the kit's 16-bit strings, decoded
// strictly: bytes that are no valid UTF-8 show as U+FFFD and never as
// characters they do not spell (a name of a stick made to read as "../").
KitString NewText(const std::string& utf8)
{
    using NewString = KitString(const uint16_t*);
    auto* make = Entry<NewString>("KitNewString");
    if (!make)
        return nullptr;
    std::u16string decoded = Kit::DecodeUtf8(utf8);
    // The kit takes a zero-terminated text: a zero byte ends it.
    decoded.resize(std::min(decoded.size(), decoded.find(u'\0')));
    std::vector<uint16_t> text(decoded.begin(), decoded.end());
    text.push_back(0);
    return make(text.data());
}

void Release(KitString text)
{
    if (auto* release = Entry<void(KitString)>("KitReleaseString"))
        release(text);
}

namespace {

std::string MediumCode(const std::string& name)
{
    for (int i = 0; i < 5; ++i)
        if (name == MediumNames[i])
            return std::to_string(242 + i);
    return {};
}

bool ReportMedium(const std::string& name, bool inserted)
{
    const std::string code = MediumCode(name);
    if (code.empty())
        return false;
    // The stick itself goes or comes back: every layer of the set reads it.
    Sim::Tv::Instance().PlugMedium(name, inserted);
    const int32_t subCode2 = std::stoi(code);
    Sim::Scheduler::Instance().After(0, [inserted, subCode2] {
        WithGui([&] {
            using Init = KitObject(KitObject, int32_t, int32_t, int32_t, int32_t, int32_t);
            auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
            auto* init = Entry<Init>("EventsStatusEvent__Initialize");
            const KitClass* cls = ClassNamed("__vmt_EventsStatusEvent");
            if (make && init && cls)
                Broadcast(init(make(cls), 18, inserted ? 4 : 5, 0, subCode2, 0));
        });
    });
    return true;
}

// The media servers in reach: every server of the line-up that is on, while
// the home-network service looks for them and a link is up.
std::vector<MediaServerInfo> ServersInReach(Library& lib)
{
    std::vector<MediaServerInfo> servers;
    if (!(lib.DlnaFlags & 1) || !lib.LinkUp)
        return servers;
    Sim::Tv& tv = Sim::Tv::Instance();
    std::lock_guard tvLock(tv.Lock());
    for (const MediaServerInfo& server : tv.MediaServers())
        if (!lib.ServersOff.count(server.Name))
            servers.push_back(server);
    return servers;
}

void PostEvent(const char* className, const std::function<void(KitObject)>& fill)
{
    Sim::Scheduler::Instance().After(0, [className, fill] {
        WithGui([&] {
            auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
            const KitClass* cls = ClassNamed(className);
            if (make && cls) {
                KitObject event = make(cls);
                fill(event);
                Broadcast(event);
            }
        });
    });
}

void PostServerEvent(const std::string& name)
{
    PostEvent("__vmt_MediaServerEvent", [name](KitObject event) {
        using Init = KitObject(KitObject, int32_t, KitString);
        KitString id = NewText(name);
        if (auto* init = Entry<Init>("MediaServerEvent__Initialize"))
            init(event, 1, id);
        Release(id);
    });
}

}  // namespace

bool SwitchServer(const std::string& name, bool on)
{
    bool known = false;
    {
        Sim::Tv& tv = Sim::Tv::Instance();
        std::lock_guard tvLock(tv.Lock());
        for (const MediaServerInfo& server : tv.MediaServers())
            known = known || server.Name == name;
    }
    if (!known)
        return false;
    bool reachable = false;
    {
        std::lock_guard lock(Lib().Lock);
        if (on)
            Lib().ServersOff.erase(name);
        else
            Lib().ServersOff.insert(name);
        reachable = (Lib().DlnaFlags & 1) && Lib().LinkUp;
    }
    // A server appearing or leaving is announced only where the set looks
    // for servers at all.
    if (reachable)
        PostServerEvent(name);
    return true;
}

bool InsertMedium(const std::string& name)
{
    if (MediumCode(name).empty())
        return false;
    Kit::MakeDirectories(Kit::ResolvePath(std::string(MountFolder) + "/" + name));
    return ReportMedium(name, true);
}

bool RemoveMedium(const std::string& name)
{
    return ReportMedium(name, false);
}

namespace {

// A renderer status of the media code `kind` in state `state` to the program.
void ReportPush(int32_t kind, int32_t state, const std::string& uri, const std::string& title)
{
    Sim::Scheduler::Instance().After(0, [=] {
        WithGui([&] {
            using Init = KitObject(KitObject, int32_t, int32_t, KitString, const char*);
            auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
            auto* init = Entry<Init>("EventsDMRStatusEvent__Initialize");
            const KitClass* eventClass = ClassNamed("__vmt_EventsDMRStatusEvent");
            if (!make || !init || !eventClass)
                return;
            KitString text = uri.empty() ? nullptr : NewText(uri);
            Broadcast(init(make(eventClass), kind, state, text, title.c_str()));
            Release(text);
        });
    });
}

bool RendererRuns()
{
    std::lock_guard lock(Lib().Lock);
    return (Lib().DlnaFlags & 2) != 0;
}

}  // namespace

bool PushMedia(const std::string& kind, const std::string& file)
{
    const int32_t code = kind == "photo" ? 10 : kind == "music" ? 7 : kind == "video" ? 11 : 0;
    const std::string uri = "file://" + Kit::EncodeUriBytes(file);
    const std::string path = RemovablePathOf(uri);
    struct stat info {};
    if (code == 0 || path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (!RendererRuns())
        return true;
    {
        std::lock_guard lock(Lib().Lock);
        Lib().PushedKind = code;
    }
    const std::string title = file.substr(file.rfind('/') + 1);
    ReportPush(code, 3, uri, title);
    if (code != 10)
        PlayPushed(code, path, uri, title);
    return true;
}

bool MakeFifo(const std::string& file)
{
    const std::string path = RemovablePathOf("file://" + Kit::EncodeUriBytes(file));
    struct stat info {};
    if (path.empty() || lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return unlink(path.c_str()) == 0 && mkfifo(path.c_str(), 0600) == 0;
}

bool PushStop()
{
    if (!RendererRuns())
        return true;
    int32_t kind = 0;
    {
        std::lock_guard lock(Lib().Lock);
        kind = Lib().PushedKind;
    }
    if (kind == 0)
        return true;
    StopPushed();
    ReportPush(kind, 4, {}, {});
    return true;
}

void ResetMedia()
{
    ResetPlayback();
    ForgetDecodedPictures();
    std::lock_guard lock(Lib().Lock);
    Lib().Objects.clear();
    Lib().Lists.clear();
    Lib().Listings.clear();
    Lib().ServersOff.clear();
    Lib().Held.clear();
    Lib().DlnaFlags = 0;
    Lib().PushedKind = 0;
    Lib().LinkUp = true;
    Lib().NextHandle = 1;
    Lib().Stopped = false;
}

}  // namespace Dorv

using namespace Dorv;

extern "C" int32_t DorvMediaEnableDLNA(void* dorv, int32_t flags)
{
    Sim::Call call("DorvMediaEnableDLNA", dorv, flags);
    if (call.Run()) {
        std::lock_guard lock(Lib().Lock);
        Lib().DlnaFlags = flags;
    }
    return call.Return(0);
}

extern "C" void DorvNetworkStatusChanged(void* dorv, uint16_t status)
{
    Sim::Call call("DorvNetworkStatusChanged", dorv != nullptr ? 1 : 0, static_cast<int32_t>(status));
    if (!call.Run())
        return;
    // 1 wired up, 3 wireless up; 0 wired down, 5 wireless down.
    const bool up = status == 1 || status == 3;
    bool wentDown = false;
    {
        std::lock_guard lock(Lib().Lock);
        wentDown = Lib().LinkUp && !up;
        Lib().LinkUp = up;
    }
    // The servers are out of reach: the screens that show one leave it.
    if (wentDown)
        PostEvent("__vmt_MediaNetworkEvent", [](KitObject event) {
            if (auto* init = Entry<KitObject(KitObject, int32_t)>("MediaNetworkEvent__Initialize"))
                init(event, 1);
        });
}

extern "C" int32_t DorvMediaGetMediumList(void* dorv, int32_t kind, KitObject list)
{
    Sim::Call call("DorvMediaGetMediumList", dorv, kind, list);
    if (!call.Run())
        return call.Return(0);
    Library& lib = Lib();
    std::lock_guard lock(lib.Lock);
    std::vector<int32_t> media;
    for (const char* name : MediumNames) {
        const std::string path = Kit::ResolvePath(std::string(MountFolder) + "/" + name);
        if (!IsFolder(path) || !Sim::Tv::Instance().MediumPluggedIn(name))
            continue;
        Object medium;
        medium.Path = path;
        medium.Uri = std::string("file://") + MountFolder + "/" + name;
        medium.Title = VolumeLabel(path, name);
        medium.Folder = true;
        medium.Medium = true;
        medium.Count = CountEntries(path);
        media.push_back(NewObject(lib, medium));
    }
    for (const MediaServerInfo& server : ServersInReach(lib)) {
        Object medium;
        medium.Path = Kit::ResolvePath("/" + server.Folder);
        // The server's name stands as it is: the program finds a server's
        // medium by the name within its URI.
        medium.Uri = "dlna://" + server.Address + "/" + server.Name;
        medium.Title = server.Name;
        medium.Folder = true;
        medium.Medium = true;
        medium.Address = server.Address;
        medium.Count = CountEntries(medium.Path);
        media.push_back(NewObject(lib, medium));
    }
    const auto count = static_cast<int32_t>(media.size());
    FillPage(list, NewList(lib, std::move(media)), count);
    return call.Return(0);
}

namespace {

// What the availability of a medium's types counts: up to this many files of
// each, among at most this many entries.
constexpr int32_t MaxCountOfType = 1000;
constexpr int32_t MaxEntriesLookedAt = 4096;

}  // namespace

extern "C" int32_t DorvMediaGetAvailabilityPerMedium(void* dorv, KitObject root, KitObject record)
{
    Sim::Call call("DorvMediaGetAvailabilityPerMedium", dorv, root, record);
    // Five groups of four counters (music, pictures, movies, flash, AVCHD),
    // written into the record through the program's accessors.
    int32_t counts[5][4] = {};
    if (call.Run()) {
        std::string path;
        {
            std::lock_guard lock(Lib().Lock);
            if (const Object* medium = ObjectOf(Lib(), root))
                path = medium->Path;
        }
        // The question comes from the GUI thread: a medium is looked through
        // within a bound, so that one of many folders cannot stall it.
        if (!path.empty()) {
            const std::array<int32_t, 3> found = CountsOfTypes(path, MaxCountOfType, MaxEntriesLookedAt);
            for (size_t type = 0; type < found.size(); ++type)
                counts[type][0] = found[type];
        }
    }
    call.Out(&counts);
    using GetGroup = KitObject(KitObject, int32_t);
    using SetCounter = void(KitObject, int32_t, int32_t);
    auto* getGroup = Entry<GetGroup>("MediaMediaAvailability__GetGroup");
    auto* setCounter = Entry<SetCounter>("MediaMediaCount__SetCounter");
    if (record && getGroup && setCounter)
        for (int32_t group = 0; group < 5; ++group)
            if (KitObject counter = getGroup(record, group))
                for (int32_t i = 0; i < 4; ++i)
                    setCounter(counter, i, counts[group][i]);
    return call.Return(0);
}

namespace Dorv {

namespace {

// What a metadata request reads of its file.
struct MetadataFacts {
    PictureFacts Picture;
    MediaTags Tags;
};

bool IsA(KitObject object, const char* className)
{
    auto* isA = Entry<KitObject(KitObject, const KitClass*)>("KitCastObject");
    return object && isA && isA(object, ClassNamed(className));
}

// Under the GUI semaphore: fills the entry's metadata from what was read and
// tells the program.
void AnswerMetadata(KitObject item, const std::string& title, const MetadataFacts& facts, bool thumbnail)
{
    auto* create = Entry<KitObject(KitObject)>("MediaMediaDataItem_CreateMetadata");
    KitObject metadata = create ? create(item) : nullptr;
    KitString text = NewText(title);
    using PictureInit = KitObject(KitObject, KitString, KitString, KitString, KitString, KitString, int32_t);
    using MusicInit = KitObject(KitObject, KitString, KitString, KitString, KitString, KitString, KitString, int32_t);
    if (IsA(metadata, "__vmt_MediaPictureMetadata")) {
        const PictureTags& tags = facts.Picture.Info.Tags;
        KitString artist = NewText(tags.Artist);
        KitString make = NewText(tags.Make);
        KitString model = NewText(tags.Model);
        KitString taken = NewText(tags.Taken);
        if (auto* init = Entry<PictureInit>("MediaPictureMetadata_Initialize"))
            init(metadata, text, artist, make, model, taken, 0);
        for (KitString held : {artist, make, model, taken})
            Release(held);
        // The picture's size, and its thumbnail.
        using SetInfo = KitObject(KitObject, int32_t, int32_t, int32_t);
        if (auto* setInfo = Entry<SetInfo>("MediaPictureDataItem_SetPictureInfo"); setInfo && facts.Picture.Read)
            setInfo(item, 0, facts.Picture.Info.Width, facts.Picture.Info.Height);
        if (thumbnail)
            AnswerThumb(item, facts.Picture);
    } else if (IsA(metadata, "__vmt_MediaMusicMetadata")) {
        // The file's tags; its name when it has no title.
        const MediaTags& tags = facts.Tags;
        KitString name = tags.Title.empty() ? nullptr : NewText(tags.Title);
        KitString artist = NewText(tags.Artist);
        KitString album = NewText(tags.Album);
        KitString track = NewText(tags.Track);
        KitString year = NewText(tags.Year);
        KitString genre = NewText(tags.Genre);
        if (auto* init = Entry<MusicInit>("MediaMusicMetadata_Initialize"))
            init(metadata, name ? name : text, artist, album, track, year, genre,
                 static_cast<int32_t>(tags.DurationMs / 1000));
        for (KitString held : {name, artist, album, track, year, genre})
            Release(held);
    } else if (IsA(metadata, "__vmt_MediaVideoMetadata")) {
        if (auto* init = Entry<KitObject(KitObject, KitString)>("MediaVideoMetadata_Initialize"))
            init(metadata, text);
    }
    Release(text);
    auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
    auto* init = Entry<KitObject(KitObject, KitObject)>("MediaMetadataEvent__Initialize");
    const KitClass* eventClass = ClassNamed("__vmt_MediaMetadataEvent");
    if (make && init && eventClass)
        Broadcast(init(make(eventClass), item));
    LetGo(item);
}

}  // namespace

}  // namespace Dorv

extern "C" int32_t DorvMediaRequestMetadata(void* dorv, KitObject item)
{
    Sim::Call call("DorvMediaRequestMetadata", dorv, item);
    if (!call.Run() || !item || !Entry<void(KitObject)>("KitLockObject"))
        return call.Return(0);
    std::string title;
    std::string path;
    {
        // Only entries of the layer's own objects are answered.
        std::lock_guard lock(Lib().Lock);
        const Object* object = ObjectOf(Lib(), item);
        if (!object)
            return call.Return(-1);
        title = object->Title;
        path = object->Path;
    }
    // A photo without a thumbnail gets one at the program's thumbnail size,
    // learnt from a canvas the program makes for it (and drops again until
    // the picture is decoded). One that has its thumbnail is not decoded.
    const bool picture = IsA(item, "__vmt_MediaPictureDataItem");
    int thumbWidth = 0;
    int thumbHeight = 0;
    auto* thumbOf = Entry<KitObject(KitObject)>("MediaDataItem__OnGetThumb");
    auto* create = Entry<KitObject(KitObject)>("MediaDataItem_CreateThumb");
    auto* destroy = Entry<void(KitObject, int32_t)>("MediaDataItem_DestroyThumb");
    const bool thumbnail = picture && thumbOf && create && destroy && !thumbOf(item);
    if (thumbnail) {
        CanvasSize(create(item), thumbWidth, thumbHeight);
        destroy(item, 0);
    }
    Hold(item);
    // Metadata 50 ms later, read on the decoder's thread.
    Sim::Scheduler::Instance().After(50, [item, title, path, picture, thumbnail, thumbWidth, thumbHeight] {
        Sim::Worker::Decoder().Run([=] {
            MetadataFacts facts;
            if (picture)
                facts.Picture = ReadPictureFacts(path, thumbWidth, thumbHeight);
            else
                facts.Tags = ReadMediaTags(path);
            WithGui([&] { AnswerMetadata(item, title, facts, thumbnail); });
        });
    });
    return call.Return(0);
}
