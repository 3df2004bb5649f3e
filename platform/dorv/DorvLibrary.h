#pragma once

#include "kit/runtime/KitC.h"
#include "platform/dorv/PictureFiles.h"
#include "platform/dorv/ProgramEntries.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The simulated media layer's own state and helpers, shared by its parts
// (media in DorvMedia.cpp, folders in DorvFolders.cpp and the parts beside
// them).
namespace Dorv {

// Where the removable media are mounted, as the program sees it, and their
// names there.
inline constexpr const char* MountFolder = "/mnt/removable";
inline constexpr const char* MediumNames[] = {"usba", "usbb", "usbc", "usbd", "mmc"};

struct DirEntry {
    std::string Name;
    bool Folder;
};

// What one numbered object of the layer stands for.
struct Object {
    std::string Path;   // absolute path on this machine
    std::string Uri;    // as the program sees it ("file:///mnt/removable/usba/…")
    std::string Title;  // the file name
    bool Folder = false;
    bool Medium = false;
    std::string Address;  // a media server's address; empty for a USB medium
    int32_t Type = 0;     // browse type of the list it was listed in (0: the medium list)
    // What a folder lists for Type (a medium: every file and folder of its
    // root), counted when the object was made.
    int32_t Count = 0;
};

struct Library {
    std::mutex Lock;
    int32_t NextHandle = 1;
    std::map<int32_t, Object> Objects;
    std::map<int32_t, std::vector<int32_t>> Lists;
    // The entries of a folder object for a browse type, read once for its
    // list's first page and kept for the later pages while the object lives.
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<const std::vector<DirEntry>>> Listings;
    int32_t DlnaFlags = 0;             // bit 0: media servers are looked for; bit 1: the renderer runs
    int32_t PushedKind = 0;            // the media code of the renderer's last push (0: none)
    bool LinkUp = true;                // the set's network link (the cable is in at start)
    std::set<std::string> ServersOff;  // servers switched off
    // The program's objects held (locked) while a request of theirs waits
    // for its answer (Hold, LetGo).
    std::multiset<KitObject> Held;
    // Between DorvDeinit and the next DorvInit the layer calls nothing in
    // the program: the program is ending and its objects go.
    bool Stopped = false;
};

inline Library& Lib()
{
    static Library library;
    return library;
}

// ---- The program's exported names

template <class F>
F* Entry(const char* name)
{
    return ProgramEntry<F>(name);
}

const KitClass* ClassNamed(const char* name);
// The URI of a folder's entry: the folder's URI, "/" and the entry's name,
// its bytes that are not printable ASCII (and "%") written as "%XX"
// (Kit::EncodeUriBytes). Every name, UTF-8 or not, so has a URI of its own,
// made of ASCII only, that the program hands back unchanged and that gives
// back the name's very bytes.
std::string UriOfEntry(const std::string& folderUri, const std::string& name);
// The file of a "file:///mnt/removable/…" URI on this machine (its "%XX"
// read back as bytes), or "" for any other URI and for one that climbs out of
// the removable media (".." parts) or holds a zero byte.
std::string RemovablePathOf(const std::string& uri);
// The URI a program entry carries (through MediaDataItem__GetUri).
std::string UriOf(KitObject item);
// The renderer's playback (DorvPlayback.cpp): a file a controller pushed plays
// alone, as its own playlist, and stops on the controller's stop.
void PlayPushed(int32_t mediaType, const std::string& path, const std::string& uri, const std::string& title);
void StopPushed();
// Runs `work` as the layer's threads do: holding the GUI semaphore, taken
// through the program's AcquireDorvGuiSem (directly when it has none); not
// at all once the layer is stopped.
void WithGui(const std::function<void()>& work);
// A request of the program's object `object` (a list, an entry) is taken:
// the object is locked (KitLockObject) until LetGo, after its answer, so
// that the program keeps it meanwhile. False without the program's entry.
bool Hold(KitObject object);
// The answer has been given: the object is unlocked, unless the layer let go
// of it already as it stopped. Called holding the GUI semaphore.
void LetGo(KitObject object);
// The layer stops (DorvDeinit): every object still held for a request that
// will not be answered now is unlocked, so that the program reclaims it.
void LetGoOfAll();
// Hands an event to the program's root view (CoreGroup__Broadcast).
void Broadcast(KitObject event);
// A new kit string of UTF-8 text, decoded strictly (bytes that are no valid
// UTF-8 show as U+FFFD); Release gives it back.
KitString NewText(const std::string& utf8);
void Release(KitString text);

// ---- The files (DorvFolders.cpp)

// Browse type of a file by its extension: 1 music, 2 picture, 3 video, 0 none.
int32_t TypeOfFile(const std::string& name);
// A folder's entries for a browse type: folders holding such files first,
// then the files of the type, each by name; at most 65,536 of them (the most a
// folder's list shows; the program tells the viewer of a list that reaches
// it).
std::vector<DirEntry> ListForType(const std::string& path, int32_t type);
// The entries of the folder object `folder` (at `path`) for `type`, as
// ListForType gives them: read once, on the browsing thread, for its list's
// first page, and kept while the object lives. KeptListing reads nothing
// (null when they have not been read); ListingOf reads them when they are not
// kept, and is called on the browsing thread only.
std::shared_ptr<const std::vector<DirEntry>> KeptListing(int32_t folder, int32_t type);
std::shared_ptr<const std::vector<DirEntry>> ListingOf(int32_t folder, const std::string& path, int32_t type);
// Files of `type` in the folder or below it (a few levels deep), up to `limit`.
int32_t CountOfType(const std::string& path, int32_t type, int depth = 0, int32_t limit = 1);
// How many music files, pictures and videos a medium holds (index 0, 1, 2),
// up to `limit` of each, looked for breadth first (a few levels deep)
// through at most `entries` entries. A type not found when that budget runs
// out counts as one: a medium too large to look through is taken to hold
// every type, which its lists then show or not.
std::array<int32_t, 3> CountsOfTypes(const std::string& path, int32_t limit, int32_t entries);
// The regular files and folders of a folder, counted without reading them.
int32_t CountEntries(const std::string& path);
// The name a USB medium shows: the label of its volume, else its mount name.
std::string VolumeLabel(const std::string& path, const char* mountName);
bool IsFolder(const std::string& path);
// Gives a page (a Media::DataItemList) the layer's object list and its count.
void FillPage(KitObject page, int32_t handle, int32_t count);

// ---- Pictures (DorvPictures.cpp)

// The size of a program canvas (a Graphics::Canvas); false without one.
bool CanvasSize(KitObject canvas, int& width, int& height);

// What a picture entry's metadata needs of its file: the header (size, EXIF
// texts) and, when `thumbWidth` x `thumbHeight` is positive, the thumbnail at
// that size, made from a picture decoded moments ago where there is one, else
// by one decode of the file. Read off the GUI thread.
struct PictureFacts {
    bool Read = false;  // the header could be read
    PictureInfo Info;
    bool Thumbnail = false;  // `Thumb` holds the thumbnail
    Picture Thumb;
};
PictureFacts ReadPictureFacts(const std::string& path, int thumbWidth, int thumbHeight);
// Gives the entry its thumbnail from the facts: a new canvas of the program's
// thumbnail size, or none (state 2) when the picture cannot be decoded.
// Called holding the GUI semaphore.
void AnswerThumb(KitObject item, const PictureFacts& facts);
// Writes the set's own default wallpaper (a JPEG) to `path`; false (and a
// line saying so) when it cannot be written.
bool WriteDefaultWallpaper(const std::string& path);
// Forgets the pictures decoded moments ago.
void ForgetDecodedPictures();

// ---- Objects (callers hold Lib().Lock)

int32_t NewObject(Library& lib, Object object);
int32_t NewList(Library& lib, std::vector<int32_t> objects);
// The layer object a program entry stands for (through its Object field).
int32_t ObjectIdOf(KitObject item);
const Object* ObjectOf(Library& lib, KitObject item);

}  // namespace Dorv
