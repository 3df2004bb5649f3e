#pragma once

// The player of the simulated media layer, shared by its playlist calls and
// its playback calls: the playlists by handle, the one that plays, its state
// on the simulated TV's time line, and the steps that start, stop and report
// playback. Every use holds the player's lock.

#include "platform/dorv/DorvLibrary.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Dorv::Playback {

constexpr int32_t MediaMusic = 7;
constexpr int32_t MediaPicture = 10;
constexpr int32_t MediaVideo = 11;

struct Track {
    std::string Path;
    std::string Uri;
    std::string Title;
};

// A playlist's entries. A folder's (modes 3 and 5) are the files of the
// folder's listing, which the browsing thread read for its list and keeps:
// they are taken from it as they are asked for, never copied or read again
// on the caller's thread. The other modes' entries, and a folder's once
// entries are added or removed, are a list of their own.
struct Playlist {
    int32_t MediaType = 0;
    int32_t Mode = 0;
    std::string Folder;     // the folder of a folder's playlist
    std::string FolderUri;  // and its URI
    std::shared_ptr<const std::vector<DirEntry>> Listing;
    size_t First = 0;  // the listing's first file (its folders come first)
    std::vector<Track> Tracks;
    // A folder whose listing is still being read has no entries yet; a play
    // asked meanwhile starts entry StartWhenReady (-1: none) once it is read.
    bool Ready = true;
    int32_t StartWhenReady = -1;
    int32_t Current = -1;

    int32_t Count() const { return static_cast<int32_t>(Listing ? Listing->size() - First : Tracks.size()); }

    Track At(int32_t index) const
    {
        if (!Listing)
            return Tracks[static_cast<size_t>(index)];
        const DirEntry& entry = (*Listing)[First + static_cast<size_t>(index)];
        return {Folder + "/" + entry.Name, UriOfEntry(FolderUri, entry.Name), entry.Name};
    }

    // The folder's files become a list of their own, which entries can be
    // added to and removed from.
    void OwnTracks()
    {
        if (!Listing)
            return;
        std::vector<Track> tracks;
        tracks.reserve(static_cast<size_t>(Count()));
        for (int32_t i = 0; i < Count(); ++i)
            tracks.push_back(At(i));
        Tracks = std::move(tracks);
        Listing = nullptr;
        First = 0;
    }

    // Takes the folder's listing: its files from the first after its folders.
    void TakeListing(std::shared_ptr<const std::vector<DirEntry>> listing)
    {
        Listing = std::move(listing);
        First = static_cast<size_t>(
            std::partition_point(Listing->begin(), Listing->end(), [](const DirEntry& e) { return e.Folder; }) -
            Listing->begin());
        Ready = true;
        Current = Count() > 0 ? 0 : -1;
    }
};

enum class State { Stopped, Playing, Paused };

struct Player {
    std::recursive_mutex Lock;
    int32_t NextHandle = 1;
    std::map<int32_t, Playlist> Playlists;
    int32_t Active = 0;  // the playlist that plays, 0: none
    State Now = State::Stopped;
    int32_t Rate = 1;  // 1 normal; 2 to 32 fast forward, -2 to -32 rewind
    int64_t PositionMs = 0;
    int64_t DurationMs = 0;
    int32_t Repeat = 1;     // 1 off, 2 all, 7 one
    int32_t NavStatus = 0;  // 1 playing, 2 paused, 3 fast forward, 4 rewind, 5 stopped
    // Counts the starts and stops: a start whose file is still being read
    // goes on only while nothing came after it.
    uint64_t Starts = 0;
};

// The one player of the layer (never destroyed: the layer's threads may ask
// while the process ends).
Player& Play();

// The browse type (1 music, 2 picture, 3 video) of a media code.
int32_t BrowseTypeOf(int32_t mediaType);

// Status events reach the program in the order they are made, from the
// layer's thread.
void PostStatus(int32_t code, int32_t mediaType, int32_t index, int32_t seconds);

// The video picture names the playing video and its time.
void ShowPicture(Player& p);

// The next second of playback is counted one second from now.
void ScheduleTick();

// Playback stops; with `report`, a list that was playing says so (status 5).
void Stop(Player& p, bool report);

// Starts entry `index` of the active playlist from its beginning.
void Start(Player& p, int32_t index);

// The playlist of `handle`, null when there is none.
Playlist* Find(Player& p, int32_t handle);

}  // namespace Dorv::Playback
