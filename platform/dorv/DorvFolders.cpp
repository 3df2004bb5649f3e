#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvLibrary.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "kit/system/Utf8.h"
#include "platform/sim/Call.h"
#include "platform/sim/SampleMedia.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/Worker.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The media layer's folders: what a medium's folders hold for a browse type,
// read on the layer's browsing thread once per opened folder and handed to
// the program page by page, and the objects the pages are made of.
namespace Dorv {

namespace {

constexpr size_t MaxFolderEntries = 65536;

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Calls `take` with each regular file and folder of a folder (no links,
// nothing special), in the order the folder gives them, until it answers
// false. A read on a worker that is asked to stop ends early.
template <class Take>
void ForEachEntry(const std::string& path, Take take)
{
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return;
    while (dirent* e = readdir(dir)) {
        if (Sim::Worker::CurrentStopping())
            break;
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (lstat((path + "/" + e->d_name).c_str(), &info) != 0)
                continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if ((type == DT_DIR || type == DT_REG) && !take(DirEntry {e->d_name, type == DT_DIR}))
            break;
    }
    closedir(dir);
}

// Whether an entry of a folder is listed for a browse type: a folder that
// holds such files (a few levels down), or a file of the type.
bool ListedFor(const std::string& path, const DirEntry& e, int32_t type)
{
    return e.Folder ? CountOfType(path + "/" + e.Name, type) > 0 : TypeOfFile(e.Name) == type;
}

// The entries of a folder listed for a browse type, as the folder gives
// them: at most MaxFolderEntries, the most a folder shows (the program tells
// the viewer when a folder's list reaches it).
std::vector<DirEntry> ListedUnsorted(const std::string& path, int32_t type)
{
    std::vector<DirEntry> entries;
    ForEachEntry(path, [&](const DirEntry& e) {
        if (ListedFor(path, e, type))
            entries.push_back(e);
        return entries.size() < MaxFolderEntries;
    });
    return entries;
}

// How many entries ListForType gives, without keeping or sorting them.
int32_t CountForType(const std::string& path, int32_t type)
{
    size_t count = 0;
    ForEachEntry(path, [&](const DirEntry& e) {
        count += ListedFor(path, e, type) ? 1 : 0;
        return count < MaxFolderEntries;
    });
    return static_cast<int32_t>(count);
}

// Every listing of a folder object goes with the object.
void ForgetListings(Library& lib, int32_t object)
{
    auto first = lib.Listings.lower_bound({object, INT32_MIN});
    auto last = lib.Listings.lower_bound({object + 1, INT32_MIN});
    lib.Listings.erase(first, last);
}

// The answer to a browse request, on the browsing thread: the window of the
// folder's listing becomes a page of new objects (a sub-folder with the
// count of what it lists), handed to the program under the GUI semaphore.
void AnswerBrowse(KitObject list, int32_t folder, const std::string& path, const std::string& uriBase,
                  int32_t mediaType, int32_t start, int32_t size)
{
    const std::shared_ptr<const std::vector<DirEntry>> entries = ListingOf(folder, path, mediaType);
    std::vector<Object> window;
    const auto end = static_cast<int32_t>(std::min<int64_t>(int64_t {start} + size, entries->size()));
    for (int32_t i = std::max(start, 0); i < end && !Sim::Worker::CurrentStopping(); ++i) {
        const DirEntry& e = (*entries)[static_cast<size_t>(i)];
        Object object;
        object.Path = path + "/" + e.Name;
        object.Uri = UriOfEntry(uriBase, e.Name);
        object.Title = e.Name;
        object.Folder = e.Folder;
        object.Type = mediaType;
        if (e.Folder)
            object.Count = CountForType(object.Path, mediaType);
        window.push_back(std::move(object));
    }
    const auto count = static_cast<int32_t>(window.size());
    int32_t handle = 0;
    {
        Library& lib = Lib();
        std::lock_guard lock(lib.Lock);
        std::vector<int32_t> objects;
        objects.reserve(window.size());
        for (Object& object : window)
            objects.push_back(NewObject(lib, std::move(object)));
        handle = NewList(lib, std::move(objects));
    }
    WithGui([&] {
        auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
        auto* init = Entry<KitObject(KitObject, KitObject)>("MediaDataItemListEvent__Initialize");
        const KitClass* pageClass = ClassNamed("__vmt_MediaDataItemList");
        const KitClass* eventClass = ClassNamed("__vmt_MediaDataItemListEvent");
        if (make && init && pageClass && eventClass) {
            KitObject page = make(pageClass);
            FillPage(page, handle, count);
            Broadcast(init(make(eventClass), page));
        }
        LetGo(list);
    });
}

}  // namespace

// Browse type of a file by its extension: 1 music, 2 picture, 3 video, 0 none.
int32_t TypeOfFile(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return 0;
    const std::string ext = Lower(name.substr(dot + 1));
    for (const char* e : {"mp3", "wav", "ogg", "flac", "m4a"})
        if (ext == e)
            return 1;
    for (const char* e : {"jpg", "jpeg", "png"})
        if (ext == e)
            return 2;
    for (const char* e : {"mp4", "m4v", "mov", "mkv"})
        if (ext == e)
            return 3;
    return 0;
}

// The name a USB medium shows: the label of its volume, else its mount name.
std::string VolumeLabel(const std::string& path, const char* mountName)
{
    // The stick's own file: read only when it is a regular one (a FIFO
    // there would hold the browsing thread), and never more than a line.
    std::string label;
    if (Kit::ReadRegularFile(path + Sim::VolumeLabelSuffix, 4096, label) != Kit::FileRead::Read)
        label.clear();
    label = label.substr(0, std::min(label.find('\n'), size_t {32}));
    const bool printable = std::all_of(label.begin(), label.end(), [](char c) { return c >= ' ' && c != 0x7F; });
    return label.empty() || !printable ? mountName : label;
}

int32_t CountEntries(const std::string& path)
{
    size_t count = 0;
    ForEachEntry(path, [&count](const DirEntry&) { return ++count < MaxFolderEntries; });
    return static_cast<int32_t>(count);
}

int32_t CountOfType(const std::string& path, int32_t type, int depth, int32_t limit)
{
    // A count needs no order: the folder is read as it comes, up to the limit.
    int32_t count = 0;
    ForEachEntry(path, [&](const DirEntry& e) {
        if (e.Folder ? depth < 8 && CountOfType(path + "/" + e.Name, type, depth + 1, limit - count) > 0
                     : TypeOfFile(e.Name) == type)
            ++count;
        return count < limit;
    });
    return count;
}

std::array<int32_t, 3> CountsOfTypes(const std::string& path, int32_t limit, int32_t entries)
{
    std::array<int32_t, 3> counts {};
    std::deque<std::pair<std::string, int>> folders {{path, 0}};
    int32_t seen = 0;
    auto full = [&] { return std::all_of(counts.begin(), counts.end(), [&](int32_t n) { return n >= limit; }); };
    while (!folders.empty() && seen < entries && !full() && !Sim::Worker::CurrentStopping()) {
        auto [folder, depth] = std::move(folders.front());
        folders.pop_front();
        DIR* dir = opendir(folder.c_str());
        if (!dir)
            continue;
        while (seen < entries) {
            dirent* e = readdir(dir);
            if (!e)
                break;
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            ++seen;
            const std::string name = e->d_name;
            struct stat info {};
            if (lstat((folder + "/" + name).c_str(), &info) != 0)
                continue;
            if (S_ISDIR(info.st_mode)) {
                if (depth < 8)
                    folders.emplace_back(folder + "/" + name, depth + 1);
            } else if (const int32_t type = S_ISREG(info.st_mode) ? TypeOfFile(name) : 0; type >= 1 && type <= 3) {
                int32_t& count = counts[static_cast<size_t>(type - 1)];
                count = std::min(count + 1, limit);
            }
        }
        // A folder left part read counts as not looked through.
        if (seen >= entries)
            folders.emplace_front(std::move(folder), depth);
        closedir(dir);
    }
    if (!folders.empty() && !full())
        for (int32_t& count : counts)
            count = std::max(count, 1);
    return counts;
}

std::vector<DirEntry> ListForType(const std::string& path, int32_t type)
{
    std::vector<DirEntry> entries = ListedUnsorted(path, type);
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.Folder != b.Folder ? a.Folder : a.Name < b.Name; });
    return entries;
}

std::shared_ptr<const std::vector<DirEntry>> KeptListing(int32_t folder, int32_t type)
{
    Library& lib = Lib();
    std::lock_guard lock(lib.Lock);
    auto found = lib.Listings.find({folder, type});
    return found == lib.Listings.end() ? nullptr : found->second;
}

std::shared_ptr<const std::vector<DirEntry>> ListingOf(int32_t folder, const std::string& path, int32_t type)
{
    if (auto kept = KeptListing(folder, type))
        return kept;
    auto listing = std::make_shared<const std::vector<DirEntry>>(ListForType(path, type));
    Library& lib = Lib();
    std::lock_guard lock(lib.Lock);
    // A folder given back meanwhile keeps no listing, nor does one cut short
    // by a stop; one read twice at once keeps the first.
    if (lib.Objects.count(folder) && !Sim::Worker::CurrentStopping())
        return lib.Listings.emplace(std::make_pair(folder, type), listing).first->second;
    return listing;
}

void FillPage(KitObject page, int32_t handle, int32_t count)
{
    auto* setHandle = Entry<void(KitObject, int32_t)>("MediaDataItemList__SetHandle");
    auto* setCount = Entry<void(KitObject, int32_t)>("MediaDataItemList__SetCount");
    if (setHandle && setCount && page) {
        setHandle(page, handle);
        setCount(page, count);
    }
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int32_t NewObject(Library& lib, Object object)
{
    const int32_t handle = lib.NextHandle++;
    lib.Objects[handle] = std::move(object);
    return handle;
}

int32_t NewList(Library& lib, std::vector<int32_t> objects)
{
    const int32_t handle = lib.NextHandle++;
    lib.Lists[handle] = std::move(objects);
    return handle;
}

std::string UriOfEntry(const std::string& folderUri, const std::string& name)
{
    return folderUri + "/" + Kit::EncodeUriBytes(name);
}

std::string RemovablePathOf(const std::string& uri)
{
    const std::string prefix = std::string("file://") + MountFolder + "/";
    if (uri.rfind(prefix, 0) != 0)
        return {};
    // The URI's text stands for the path's very bytes.
    const std::optional<std::string> bytes = Kit::DecodeUriBytes(uri.substr(std::string("file://").size()));
    if (!bytes || bytes->rfind(std::string(MountFolder) + "/", 0) != 0)
        return {};
    const std::string& path = *bytes;
    // Every part of the path names something inside the mount folder.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "..")
            return {};
        start = end + 1;
    }
    return Kit::ResolvePath(path);
}

std::string UriOf(KitObject item)
{
    auto* uriOf = Entry<int32_t(KitObject, char*, int32_t)>("MediaDataItem__GetUri");
    char text[1024];
    if (!uriOf || !item || uriOf(item, text, sizeof text) <= 0)
        return {};
    return text;
}

int32_t ObjectIdOf(KitObject item)
{
    auto* objectOf = Entry<int32_t(KitObject)>("MediaDataItem__GetObject");
    return objectOf && item ? objectOf(item) : 0;
}

const Object* ObjectOf(Library& lib, KitObject item)
{
    auto found = lib.Objects.find(ObjectIdOf(item));
    return found == lib.Objects.end() ? nullptr : &found->second;
}

}  // namespace Dorv

using namespace Dorv;

extern "C" int32_t DorvMediaRequestBrowse(void* dorv, KitObject list, int32_t mediaType, int32_t start, int32_t size)
{
    Sim::Call call("DorvMediaRequestBrowse", dorv, list, mediaType, start, size);
    if (!call.Run())
        return call.Return(0);
    auto* parentOf = Entry<KitObject(KitObject)>("ListWidgetsDataSource__GetParent");
    if (!parentOf || !Entry<void(KitObject)>("KitLockObject") || !list)
        return call.Return(-1);
    int32_t folder = 0;
    std::string path;
    std::string uriBase;
    {
        std::lock_guard lock(Lib().Lock);
        folder = ObjectIdOf(parentOf(list));
        auto found = Lib().Objects.find(folder);
        if (found == Lib().Objects.end() || !found->second.Folder)
            return call.Return(-1);
        path = found->second.Path;
        uriBase = found->second.Uri;
    }
    Hold(list);
    // The page comes 100 ms later, from the layer's browsing thread: the
    // folder is read there, never while the GUI waits.
    Sim::Scheduler::Instance().After(100, [list, folder, path, uriBase, mediaType, start, size] {
        Sim::Worker::Browser().Run([=] { AnswerBrowse(list, folder, path, uriBase, mediaType, start, size); });
    });
    return call.Return(0);
}

extern "C" int32_t DorvMediaConvertObject(void* dorv, int32_t handle, int32_t index, KitObject owner, KitObject* entry)
{
    Sim::Call call("DorvMediaConvertObject", dorv, handle, index, owner, entry);
    if (entry)
        *entry = nullptr;
    if (call.Run() && entry && owner) {
        Object object;
        int32_t copy = 0;
        {
            Library& lib = Lib();
            std::lock_guard lock(lib.Lock);
            auto list = lib.Lists.find(handle);
            if (list != lib.Lists.end() && index >= 0 && index < static_cast<int32_t>(list->second.size())) {
                auto found = lib.Objects.find(list->second[index]);
                if (found != lib.Objects.end()) {
                    object = found->second;
                    // Each entry the program makes holds an object of its own,
                    // which it gives back once when it is reclaimed.
                    copy = NewObject(lib, object);
                }
            }
        }
        if (copy != 0) {
            KitString uri = NewText(object.Uri);
            KitString title = NewText(object.Title);
            if (object.Medium) {
                using CreateRoot =
                    KitObject(KitObject, const KitClass*, KitString, KitString, int32_t, int32_t, int32_t, KitString);
                const bool server = !object.Address.empty();
                KitString address = NewText(server ? object.Address : "NA");
                const char* rootClass = server ? "__vmt_MediaServerRootDataItem" : "__vmt_MediaUsbRootDataItem";
                if (auto* create = Entry<CreateRoot>("MediaRootDataSource_CreateRoot"))
                    *entry = create(owner, ClassNamed(rootClass), uri, title, copy, object.Count, 0, address);
                Release(address);
            } else if (object.Folder) {
                using CreateContainer = KitObject(KitObject, KitString, KitString, int32_t, int32_t, int32_t, int32_t);
                if (auto* create = Entry<CreateContainer>("MediaContainerDataSource_CreateContainer"))
                    *entry = create(owner, uri, title, copy, object.Count, 0, 1);
            } else {
                using CreateItem = KitObject(KitObject, KitString, KitString, KitObject, int32_t);
                if (auto* create = Entry<CreateItem>("MediaContainerDataSource_CreateItem"))
                    *entry = create(owner, uri, title, nullptr, copy);
            }
            Release(uri);
            Release(title);
        }
    }
    call.Out(entry);
    return call.Return(entry && *entry ? 0 : -1);
}

extern "C" int32_t DorvMediaGetObjectListCount(void* dorv, int32_t handle)
{
    Sim::Call call("DorvMediaGetObjectListCount", dorv, handle);
    int32_t count = -1;
    {
        std::lock_guard lock(Lib().Lock);
        auto found = Lib().Lists.find(handle);
        if (found != Lib().Lists.end())
            count = static_cast<int32_t>(found->second.size());
    }
    return call.Return(count);
}

extern "C" int32_t DorvMediaDeleteObjectList(void* dorv, int32_t handle)
{
    Sim::Call call("DorvMediaDeleteObjectList", dorv, handle);
    std::lock_guard lock(Lib().Lock);
    auto found = Lib().Lists.find(handle);
    if (found != Lib().Lists.end()) {
        for (int32_t object : found->second) {
            Lib().Objects.erase(object);
            ForgetListings(Lib(), object);
        }
        Lib().Lists.erase(found);
    }
    return call.Return(0);
}

extern "C" int32_t DorvMediaDeleteObject(void* dorv, int32_t object)
{
    Sim::Call call("DorvMediaDeleteObject", dorv, object);
    std::lock_guard lock(Lib().Lock);
    Lib().Objects.erase(object);
    ForgetListings(Lib(), object);
    return call.Return(0);
}
