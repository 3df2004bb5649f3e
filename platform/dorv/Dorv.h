#pragma once

// The media service layer: the part of it the core of the UI calls.

#include <cstdint>

#include "kit/runtime/KitC.h"

extern "C" {

// Starts the media service layer: 0 when it runs; DorvDeinit stops it.
int32_t DorvInit(void);
int32_t DorvDeinit(void);
// Stops the media code's playback or browsing (7 music, 10 picture, 11 video).
int32_t DorvMediaStop(void* dorv, int32_t code);
// The order of browse results: 0 by name, others the layer's.
int32_t DorvMediaSetSortMode(void* dorv, int32_t mode);
// Whether the medium with this UID holds AVCHD content (*present 0 or 1).
int32_t DorvMediaAVCHDGetMediumAvailabliity(void* dorv, int32_t medium, int32_t* present);
// Home-network services of the layer: bit 0 media player (DMP), bit 1 media
// renderer (DMR); 0 switches both off.
int32_t DorvMediaEnableDLNA(void* dorv, int32_t flags);

// Tells the media service layer that the network link changed (0 wired down,
// 1 wired up, 3 wireless up, 5 wireless down), so that it can drop or look
// again for media servers.
void DorvNetworkStatusChanged(void* dorv, uint16_t status);

// The media data model's calls. Objects are the program's (KitObject); the
// layer's own objects and object lists are numbered handles, given back with
// DorvMediaDeleteObject and DorvMediaDeleteObjectList.

// Fills the page `list` (a Media::DataItemList) with the current media.
int32_t DorvMediaGetMediumList(void* dorv, int32_t kind, KitObject list);
// Fills `record` (a Media::MediaAvailability) with the counts of the medium
// whose root entry is `root`.
int32_t DorvMediaGetAvailabilityPerMedium(void* dorv, KitObject root, KitObject record);
// Asks for the entries start .. start + size - 1 of the folder list `list`
// for media type `mediaType` (1 music, 2 picture, 3 video); the page comes
// back as a Media::DataItemListEvent.
int32_t DorvMediaRequestBrowse(void* dorv, KitObject list, int32_t mediaType, int32_t start, int32_t size);
// Makes the program's entry for object `index` of the layer's object list
// `handle` through the owner's constructors; stores it in *entry (null when
// there is none).
int32_t DorvMediaConvertObject(void* dorv, int32_t handle, int32_t index, KitObject owner, KitObject* entry);
// The number of objects the layer's object list holds (-1 when unknown).
int32_t DorvMediaGetObjectListCount(void* dorv, int32_t handle);
int32_t DorvMediaDeleteObjectList(void* dorv, int32_t handle);
int32_t DorvMediaDeleteObject(void* dorv, int32_t object);
// Marks an entry as the current one of its folder.
int32_t DorvMediaSelectItem(void* dorv, KitObject item);
// Starts a media application (code 26: flash) for `uri`.
int32_t DorvMediaStart(void* dorv, int32_t code, const char* uri);
// Asks for an entry's metadata and thumbnail; a Media::MetadataEvent follows.
int32_t DorvMediaRequestMetadata(void* dorv, KitObject item);
// Asks for a picture entry's picture (mode 0: into its canvas, 1: as the user
// wallpaper); a Media::PictureEvent follows.
int32_t DorvMediaRequestPicture(void* dorv, KitObject item, int32_t mode);
// Decodes the picture file `file` (a path of the program) into a canvas
// (KitObject), fitted to its size; *width and *height answer the picture's
// own size.
int32_t DorvGuiDecodeImage(void* dorv, KitObject canvas, const char* file, int32_t* width, int32_t* height);
// Rotates the picture of a canvas (KitObject) by `angle` degrees; *width and
// *height give its size and answer the rotated one.
int32_t DorvGuiRotateImage(void* dorv, KitObject canvas, int32_t* width, int32_t* height, int32_t angle);
// The user's wallpaper file as the program sees it ("" when none is set),
// at most `size` bytes with the terminating zero.
int32_t DorvMediaWallpaperPath(void* dorv, char* path, int32_t size);
// Deletes the user's wallpaper.
int32_t DorvMediaWallpaperDelete(void* dorv);
// ---- Playlists and playback. A playlist is the layer's, named by a handle;
// `mediaType` is the media code (7 music, 10 picture, 11 video) and `mode`
// the playlist mode (1 built by the program, 2 kept by the layer, 3 a folder,
// 4 one file, 5 a folder's files). URIs come back as new kit strings that the
// caller releases.

// Creates a playlist of the folder or file entry `item` (null for modes 1
// and 2); `container` is the folder's list for mode 5.
int32_t DorvMediaPlaylistCreate(void* dorv, int32_t mediaType, int32_t mode, KitObject item, KitObject container,
                                int32_t* handle);
int32_t DorvMediaPlaylistDestroy(void* dorv, int32_t handle, int32_t mediaType, int32_t mode);
int32_t DorvMediaPlaylistCount(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, int32_t* count);
int32_t DorvMediaPlaylistGetItemAt(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, int32_t index,
                                   KitString* uri);
// The current entry: its URI and index (-1 and null when there is none).
int32_t DorvMediaPlaylistCurrent(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, KitString* uri,
                                 int32_t* index);
// Makes entry `index` the current one and answers its URI.
int32_t DorvMediaPlaylistSeek(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, int32_t index,
                              KitString* uri);
int32_t DorvMediaPlaylistAdd(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, KitObject item);
int32_t DorvMediaPlaylistRemove(void* dorv, int32_t handle, int32_t mediaType, int32_t mode, KitObject item);
// The playlist the next navigation commands play (music and video only).
int32_t DorvMediaSetPlaylist(void* dorv, int32_t handle, int32_t mediaType, int32_t mode);
// A navigation command: 3 play, 5 stop, 7 pause, 21 next, 23 previous,
// 25 fast forward, 27 rewind, 31 / 32 step forward / backward, 38 seek (mode 1:
// to the 1-based playlist position `argument`; mode 2: to `argument` seconds),
// 45 subtitle, 51 audio track, 58 shuffle.
int32_t DorvExternalSendNavCommand(void* dorv, int32_t command, int32_t mode, int32_t argument);
// Repeat: 1 off, 2 the whole playlist, 7 the current item.
int32_t DorvGuiSetRepeatMode(void* dorv, int32_t mode);
// Fills the playback record `info` (an Overlay::PlaybackInfo) through the
// program's OverlayPlaybackInfo__Fill (its counts whole 32-bit numbers).
int32_t DorvGuiPlaybackGetInfo(void* dorv, KitObject info);

// ---- Picture viewer and screen saver. The slide show tells the layer its
// state (1 playing, 2 paused, 7 stopped, 10 stepping back, 11 playing again),
// and keeps the layer's screen saver off while a picture is on screen.
int32_t DorvMediaSetPictureViewerPlaybackState(void* dorv, int32_t state);
int32_t DorvScreenSaverStop(void* dorv);
int32_t DorvScreenSaverStart(void* dorv);
// The renderer service: whether the picture a controller pushed was shown
// (1) or could not be shown (2).
int32_t updateDMRState(int32_t state);

// Writes a line to the layer's QA output (null: nothing to print).
void DorvGuiSettingsPrintQaOutput(void* dorv, const char* text);
}
