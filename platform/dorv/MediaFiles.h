#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the simulated media layer reads from music and video files itself:
// their tags and playing time, through TagLib (WAV, MP3, MP4 and M4A, FLAC,
// Ogg). Nothing here decodes sound or pictures (PictureFiles.h reads photos).
namespace Dorv {

struct MediaTags {
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Genre;
    std::string Track;
    std::string Year;
    int64_t DurationMs = 0;  // 0 when the playing time cannot be read
};

// The tags and playing time of a file (empty texts when absent; none of a
// file of another format or a damaged one).
MediaTags ReadMediaTags(const std::string& path);
// The same of a file's bytes (the format is told by its content).
MediaTags ReadMediaTags(const uint8_t* data, size_t size);

// Milliseconds of playing time; 0 when the file's length cannot be read
// (another format, a damaged file).
int64_t DurationMs(const std::string& path);

// The playing time an MP4 file's movie header (moov / mvhd) gives, for a
// video without a sound track, which TagLib does not time. Every box is
// bounded by what remains of its parent; one that does not fit ends the walk
// with 0 (unknown).
int64_t Mp4MovieDurationMs(const uint8_t* data, size_t size);
int64_t Mp4MovieDurationMs(const std::string& path);

}  // namespace Dorv
