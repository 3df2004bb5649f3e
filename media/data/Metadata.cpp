/*
 * Fills the metadata objects: each Initialize copies its arguments into the fields and returns
 * this, so creating and filling an object fits in one expression.
 */
#include "media/data/Metadata.h"

namespace Media {

// The picture's width and height are not among the arguments and stay as they were.
PictureMetadata* PictureMetadata::Initialize(const Kit::String& title, const Kit::String& artist,
                                             const Kit::String& cameraMake, const Kit::String& cameraModel,
                                             const Kit::String& creation, int32_t number)
{
    Title = title;
    Artist = artist;
    CameraMake = cameraMake;
    CameraModel = cameraModel;
    Creation = creation;
    Number = number;
    return this;
}

// Six strings in a row share one type, so two swapped arguments compile without a warning.
MusicMetadata* MusicMetadata::Initialize(const Kit::String& title, const Kit::String& artist, const Kit::String& album,
                                         const Kit::String& track, const Kit::String& year, const Kit::String& genre,
                                         int32_t number)
{
    Title = title;
    Artist = artist;
    Album = album;
    Track = track;
    Year = year;
    Genre = genre;
    Number = number;
    return this;
}

VideoMetadata* VideoMetadata::Initialize(const Kit::String& title)
{
    Title = title;
    return this;
}

FlashMetadata* FlashMetadata::Initialize(const Kit::String& title)
{
    Title = title;
    return this;
}

}  // namespace Media
