#pragma once

#include "platform/dorv/MediaFiles.h"
#include "platform/dorv/PictureFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The readers that run inside the media probe (and the fuzzers), never in the
// program: the tags and playing time of music and video files through TagLib
// and a bounded walk of an MP4 movie header, and the EXIF texts of a photo
// through libexif.
namespace Dorv::Probe {

// The tags and playing time of a file (empty texts when absent; none of a
// file of another format or a damaged one). A playing time beyond
// MaxDurationMs is unknown (0).
MediaTags Tags(const std::string& path);
// The same of a file's bytes (the format is told by its content).
MediaTags Tags(const uint8_t* data, size_t size);

// The playing time an MP4 file's movie header (moov / mvhd) gives, for a
// video without a sound track, which TagLib does not time. Every box is
// bounded by what remains of its parent; one that does not fit ends the walk
// with 0 (unknown).
int64_t Mp4MovieDurationMs(const uint8_t* data, size_t size);
int64_t Mp4MovieDurationMs(const std::string& path);

// The tags of an EXIF block ("Exif\0\0" and a TIFF structure).
PictureTags Exif(const uint8_t* data, size_t size);

}  // namespace Dorv::Probe
