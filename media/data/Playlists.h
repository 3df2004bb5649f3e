#pragma once

#include "kit/runtime/Kit.h"
#include "media/data/DataSources.h"

#include <cstdint>

// The playlists handed to the media service layer for playback. The layer
// keeps the list itself (an external list, read by index through the layer's
// playlist calls); a playlist the program builds entry by entry (mode 1) is a
// dynamic list whose entries are also added to the layer's list.

namespace Media {

class MediaPlaylistDataSource : public DataSource {
    KIT_CLASS(Media, MediaPlaylistDataSource, DataSource)
public:
    // Playlist modes (PlaylistMode, and the mode of the play requests).
    static constexpr uint16_t ModeCustom = 1;      // built by the program, no item
    static constexpr uint16_t ModeLayer = 2;       // kept by the layer, no item
    static constexpr uint16_t ModeFolder = 3;      // a folder entry
    static constexpr uint16_t ModeFile = 4;        // one file entry
    static constexpr uint16_t ModeFolderList = 5;  // a folder entry with the folder's list

    // The mode can be set once; mode 1 also initializes the playlist.
    void OnSetPlaylistMode(uint16_t mode);
    uint16_t OnGetPlaylistMode() { return PlaylistMode; }
    // Checks the item against the mode and creates the layer's playlist
    // (once: a playlist that has one keeps it).
    void Initialize(uint16_t mode, ListWidgets::DataItem* item, ContainerDataSource* container);

    int32_t OnGetCount() override;
    ListWidgets::DataItem* GetItemAtAbsolute(int32_t index) override;
    ListWidgets::DataItem* OnGetCurrent() override;
    void OnSetCurrent(ListWidgets::DataItem* item) override;
    void Insert(ListWidgets::DataItem* item, ListWidgets::DataItem* before, ListWidgets::DataItem* after) override;
    void Remove(ListWidgets::DataItem* item) override;
    // The layer's playlist goes with the object.
    void Done() override;

    uint16_t MediaType = 0;
    uint16_t PlaylistMode = 0;
    int32_t Handle = 0;

private:
    // A fresh entry of ItemClass for the layer's answer (index, uri).
    ListWidgets::DataItem* NewEntry(int32_t index, const Kit::String& uri);
};

class MusicPlaylistDataSource : public MediaPlaylistDataSource {
    KIT_CLASS(Media, MusicPlaylistDataSource, MediaPlaylistDataSource)
public:
    MusicPlaylistDataSource();
};

class PicturePlaylistDataSource : public MediaPlaylistDataSource {
    KIT_CLASS(Media, PicturePlaylistDataSource, MediaPlaylistDataSource)
public:
    PicturePlaylistDataSource();
    int32_t Reserved2 = 0;  // not used
};

class VideoPlaylistDataSource : public MediaPlaylistDataSource {
    KIT_CLASS(Media, VideoPlaylistDataSource, MediaPlaylistDataSource)
public:
    VideoPlaylistDataSource();
};

// A video window in full-HD coordinates.
class VideoPlayWindow : public Kit::XObject {
    KIT_CLASS(Media, VideoPlayWindow, Kit::XObject)
public:
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 1920;
    int32_t Height = 1080;
};

}  // namespace Media
