#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the simulated media layer knows of music and video files: their tags
// and playing time. A medium's files are hostile, so the program never reads
// them itself: the media probe, a process of its own (MediaProbe.cpp), reads
// them with TagLib (WAV, MP3, MP4 and M4A, FLAC, Ogg) under limits on stack,
// memory and time, and answers over a pipe. Nothing here decodes sound or
// pictures (PictureFiles.h reads photos).
namespace Dorv {

struct MediaTags {
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Genre;
    std::string Track;
    std::string Year;
    int64_t DurationMs = 0;  // 0 when the playing time is unknown
};

// The longest playing time the layer reports: its playing times and the
// metadata's go out as 32-bit counts of seconds. A file that declares more is
// of unknown length, never shown wrapped.
constexpr int64_t MaxDurationMs = int64_t {0x7FFFFFFF} * 1000;

// The tags and playing time of a file (empty texts when absent), read by the
// media probe. A file of another format, a damaged one, and one whose reading
// ends the probe or runs out of its time or memory has none. Waits for the
// probe (up to about two seconds): never called on the GUI thread.
MediaTags ReadMediaTags(const std::string& path);

// What ReadMediaTags answered for `path` lately, without reading anything;
// false when it has not been asked.
bool KnownMediaTags(const std::string& path, MediaTags& tags);

// The layer stops: the probe is ended at once, a request waiting for it is
// answered as unread, and none starts until AllowMediaProbe (the layer's
// next start).
void StopMediaProbe();
void AllowMediaProbe();

}  // namespace Dorv
