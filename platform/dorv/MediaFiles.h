#pragma once

#include <cstdint>
#include <string>

// What the simulated media layer reads from media files itself: the playing
// time of a WAV or MP4 file and the texts a WAV file's LIST INFO chunk
// carries. Nothing here decodes sound or pictures.
namespace Dorv {

// Milliseconds of playing time; 0 when the file's length cannot be read
// (another format, a damaged file).
int64_t DurationMs(const std::string& path);

struct MusicTags {
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Genre;
};

// The INAM, IART, IPRD and IGNR texts of a WAV file (empty when absent).
MusicTags ReadWavTags(const std::string& path);

}  // namespace Dorv
