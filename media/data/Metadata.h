/*
 * Holds the descriptive data of one media entry as a small class family: a base with the title and
 * a subclass for each kind of entry. Code that holds a Metadata pointer finds the kind by casting,
 * as the media list rows do before they redraw.
 */
#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Media {

// What the media service layer tells about an entry, after a metadata
// request or while it builds a page.
class Metadata : public Kit::XObject {
    KIT_CLASS(Media, Metadata, Kit::XObject)
public:
    Kit::String OnGetTitle() { return Title; }
    // The one field shared by the four kinds; their Initialize methods set it.
    Kit::String Title;
};

class PictureMetadata : public Metadata {
    KIT_CLASS(Media, PictureMetadata, Metadata)
public:
    PictureMetadata* Initialize(const Kit::String& title, const Kit::String& artist, const Kit::String& cameraMake,
                                const Kit::String& cameraModel, const Kit::String& creation, int32_t number);

    Kit::String Artist;
    Kit::String CameraMake;
    Kit::String CameraModel;
    // A date and time as yyyy-mm-ddThh:mm:ss.
    Kit::String Creation;
    int32_t Number = 0;
    // Initialize leaves both sizes alone, so they stay 0 until other code fills them.
    int32_t PictureWidth = 0;
    int32_t PictureHeight = 0;
};

class MusicMetadata : public Metadata {
    KIT_CLASS(Media, MusicMetadata, Metadata)
public:
    MusicMetadata* Initialize(const Kit::String& title, const Kit::String& artist, const Kit::String& album,
                              const Kit::String& track, const Kit::String& year, const Kit::String& genre,
                              int32_t number);

    Kit::String Artist;
    Kit::String Album;
    Kit::String Year;
    Kit::String Genre;
    Kit::String Track;
    int32_t Number = 0;
};

// Adds no field: the class itself marks the entry as a video for a cast.
class VideoMetadata : public Metadata {
    KIT_CLASS(Media, VideoMetadata, Metadata)
public:
    VideoMetadata* Initialize(const Kit::String& title);
};

class FlashMetadata : public Metadata {
    KIT_CLASS(Media, FlashMetadata, Metadata)
public:
    FlashMetadata* Initialize(const Kit::String& title);
};

}  // namespace Media
