// Playlists of the simulated media layer: a folder's files, one file, or
// entries the program adds, each named by a handle; the program makes one
// of them the list that plays (DorvPlayback.cpp plays it).

#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/dorv/DorvPlayer.h"
#include "platform/sim/Call.h"
#include "platform/sim/Worker.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Dorv::Playback {

namespace {

// The strings are copied into the track, so it stays valid after the library's lock is released
// and the object changes.
Track TrackOf(const Object& object)
{
    return {object.Path, object.Uri, object.Title};
}

// An empty text is answered as null, and a caller that passes no `out` gets nothing made for it.
void Answer(KitString* out, const std::string& text)
{
    if (out)
        *out = text.empty() ? nullptr : NewText(text);
}

}  // namespace

}  // namespace Dorv::Playback

using namespace Dorv;
using namespace Dorv::Playback;

// The item is resolved under the library's lock, the list is built without a lock, and then it is
// stored under the player's lock. An item that fits neither case below still gets a handle, to an
// empty list. Success says only that the handle exists: a folder's entries may come later.
extern "C" int32_t DorvMediaPlaylistCreate(void* dorv, int32_t mediaType, int32_t mode, KitObject item,
                                           KitObject container, int32_t* handle)
{
    Sim::Call call("DorvMediaPlaylistCreate", dorv, mediaType, mode, item, container);
    // Cleared before anything can fail, so the caller never reads a stale handle. Handles count up
    // from 1, which leaves 0 free to mean none.
    if (handle)
        *handle = 0;
    if (!call.Run() || !handle)
        return call.Return(handle ? 0 : -1);
    Playlist list;
    list.MediaType = mediaType;
    list.Mode = mode;
    // Stays 0 unless a folder is opened in mode 3 or 5. Below, it decides whether the entries come
    // from a listing or from the list's own tracks.
    int32_t folder = 0;
    {
        std::lock_guard lock(Lib().Lock);
        const Object* object = ObjectOf(Lib(), item);
        if (object && object->Folder && (mode == 3 || mode == 5)) {
            folder = ObjectIdOf(item);
            list.Folder = object->Path;
            list.FolderUri = object->Uri;
        } else if (object && !object->Folder && mode == 4) {
            list.Tracks.push_back(TrackOf(*object));
        }
    }
    const int32_t type = BrowseTypeOf(mediaType);
    // A folder's files, in browse order, are those of the listing its list
    // was browsed from; one not read yet is read on the browsing thread, and
    // the playlist is ready (and plays, when that was asked meanwhile) then.
    std::shared_ptr<const std::vector<DirEntry>> listing = folder ? KeptListing(folder, type) : nullptr;
    if (listing)
        list.TakeListing(listing);
    else if (folder)
        list.Ready = false;
    else
        list.Current = list.Tracks.empty() ? -1 : 0;
    // Copied here because `list` is moved into the map below, while the reading thread still needs
    // the path.
    const std::string path = list.Folder;
    {
        Player& p = Play();
        std::lock_guard lock(p.Lock);
        *handle = p.NextHandle++;
        p.Playlists[*handle] = std::move(list);
    }
    // Queued only after the list is in the map, so the task can find it by handle. The task keeps
    // the handle's value, not the caller's pointer, which may be gone by the time it runs.
    if (folder && !listing)
        Sim::Worker::Browser().Run([made = *handle, folder, path, type] {
            // The folder is read before the player's lock is taken, so playback and the other
            // playlist calls don't wait for it.
            std::shared_ptr<const std::vector<DirEntry>> read = ListingOf(folder, path, type);
            Player& player = Play();
            std::lock_guard playing(player.Lock);
            // The list may have been destroyed during the read. Handles are not handed out twice,
            // so a later playlist can't be mistaken for it.
            Playlist* ready = Find(player, made);
            if (!ready || ready->Ready)
                return;
            ready->TakeListing(std::move(read));
            // The waiting request is used up even when it can't be met. Entry 5 asked of a folder
            // that turns out to have 3 files starts nothing, and neither does a list that is no
            // longer the active one.
            const int32_t start = std::exchange(ready->StartWhenReady, -1);
            if (player.Active == made && start >= 0 && start < ready->Count())
                Start(player, start);
        });
    call.Out(handle);
    return call.Return(0);
}

// An unknown handle is ignored and still answers 0. A folder read still under way for this list
// finds no playlist when it ends and drops its result.
extern "C" int32_t DorvMediaPlaylistDestroy(void* dorv, int32_t handle, int32_t mediaType, int32_t mode)
{
    Sim::Call call("DorvMediaPlaylistDestroy", dorv, handle, mediaType, mode);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    if (call.Run() && p.Playlists.count(handle)) {
        // A playlist that goes while it plays stops first.
        if (p.Active == handle) {
            Stop(p, false);
            p.Active = 0;
        }
        p.Playlists.erase(handle);
    }
    return call.Return(0);
}

// An unknown handle counts 0 entries, and so does a folder whose listing is still being read.
extern "C" int32_t DorvMediaPlaylistCount(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, int32_t* count)
{
    Sim::Call call("DorvMediaPlaylistCount", dorv, handle, mediaType, mode);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    if (count) {
        const Playlist* list = call.Run() ? Find(p, handle) : nullptr;
        *count = list ? list->Count() : 0;
    }
    call.Out(count);
    return call.Return(0);
}

extern "C" int32_t DorvMediaPlaylistGetItemAt(void* dorv, int32_t handle, int32_t mediaType, int32_t mode,
                                              int32_t index, KitString* uri)
{
    Sim::Call call("DorvMediaPlaylistGetItemAt", dorv, handle, mediaType, mode, index);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    const Playlist* list = call.Run() ? Find(p, handle) : nullptr;
    const bool inside = list && index >= 0 && index < list->Count();
    Answer(uri, inside ? list->At(index).Uri : std::string());
    return call.Return(inside ? 0 : -1);
}

// With no current entry the index is -1 and the URI null, yet the call succeeds. A `current` of 0
// or more implies that `list` was found.
extern "C" int32_t DorvMediaPlaylistCurrent(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, KitString* uri,
                                            int32_t* index)
{
    Sim::Call call("DorvMediaPlaylistCurrent", dorv, handle, mediaType, mode);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    const Playlist* list = call.Run() ? Find(p, handle) : nullptr;
    const int32_t current = list ? list->Current : -1;
    if (index)
        *index = current;
    Answer(uri, current >= 0 ? list->At(current).Uri : std::string());
    call.Out(index);
    return call.Return(0);
}

// Moves only the list's current entry and starts nothing. An index outside the list leaves the
// current entry as it was.
extern "C" int32_t DorvMediaPlaylistSeek(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, int32_t index,
                                         KitString* uri)
{
    Sim::Call call("DorvMediaPlaylistSeek", dorv, handle, mediaType, mode, index);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    Playlist* list = call.Run() ? Find(p, handle) : nullptr;
    const bool inside = list && index >= 0 && index < list->Count();
    if (inside)
        list->Current = index;
    Answer(uri, inside ? list->At(index).Uri : std::string());
    return call.Return(inside ? 0 : -1);
}

// Takes files only, and adds a file again if it is already in the list.
extern "C" int32_t DorvMediaPlaylistAdd(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, KitObject item)
{
    Sim::Call call("DorvMediaPlaylistAdd", dorv, handle, mediaType, mode, item);
    if (!call.Run())
        return call.Return(0);
    Track track;
    {
        // The library's lock ends with this block, before the player's is taken, so the two are
        // never held together here.
        std::lock_guard lock(Lib().Lock);
        const Object* object = ObjectOf(Lib(), item);
        if (!object || object->Folder)
            return call.Return(-1);
        track = TrackOf(*object);
    }
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    Playlist* list = Find(p, handle);
    // A folder still being read is refused: the listing that arrives later would take the place of
    // any track added now.
    if (!list || !list->Ready)
        return call.Return(-1);
    // Needed before the push, because `Count` and `At` look only at the listing while there is
    // one.
    list->OwnTracks();
    list->Tracks.push_back(track);
    if (list->Current < 0)
        list->Current = 0;
    return call.Return(0);
}

// Entries are matched by URI, and only the first match goes when a file was added twice.
extern "C" int32_t DorvMediaPlaylistRemove(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, KitObject item)
{
    Sim::Call call("DorvMediaPlaylistRemove", dorv, handle, mediaType, mode, item);
    if (!call.Run())
        return call.Return(0);
    std::string uri;
    {
        std::lock_guard lock(Lib().Lock);
        const Object* object = ObjectOf(Lib(), item);
        if (!object)
            return call.Return(-1);
        uri = object->Uri;
    }
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    Playlist* list = Find(p, handle);
    if (!list || !list->Ready)
        return call.Return(-1);
    list->OwnTracks();
    auto found = std::find_if(list->Tracks.begin(), list->Tracks.end(), [&](const Track& t) { return t.Uri == uri; });
    if (found == list->Tracks.end())
        return call.Return(-1);
    const auto at = static_cast<int32_t>(found - list->Tracks.begin());
    list->Tracks.erase(found);
    // Keeps the current entry on the same track where it can. With entry 3 current, removing entry
    // 1 makes it 2. Removing the current entry leaves the index on the track that followed, or on
    // the new last one if it was at the end. An emptied list has -1.
    if (list->Current > at || list->Current >= static_cast<int32_t>(list->Tracks.size()))
        list->Current = list->Tracks.empty() ? -1 : std::max(list->Current - 1, 0);
    return call.Return(0);
}

// Chooses the list without starting it. Choosing the active list again leaves its playback alone,
// and a folder still being read can be chosen too.
extern "C" int32_t DorvMediaSetPlaylist(void* dorv, int32_t handle, int32_t mediaType, int32_t mode)
{
    Sim::Call call("DorvMediaSetPlaylist", dorv, handle, mediaType, mode);
    if (!call.Run())
        return call.Return(0);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    // Pictures are shown by the program's slide show, never played here.
    if (!Find(p, handle) || mediaType == MediaPicture)
        return call.Return(-1);
    if (p.Active != handle) {
        // A list replaced by another has not ended: it stops without a
        // report, which the player of the new list would take for its own end.
        Stop(p, false);
        p.Active = handle;
    }
    return call.Return(0);
}
