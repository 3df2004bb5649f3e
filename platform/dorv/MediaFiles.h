#pragma once

#include <cstdint>
#include <string>

// What the simulated media layer reads from media files itself: the playing
// time of a WAV or MP4 file, the texts a WAV file's LIST INFO chunk carries
// and a JPEG file's EXIF texts. Nothing here decodes sound or pictures.
namespace Dorv {

// Milliseconds of playing time; 0 when the file's length cannot be read
// (another format, a damaged file).
int64_t DurationMs(const std::string& path);

struct MusicTags {
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Genre;
    std::string Track;
    std::string Year;
};

// The INAM, IART, IPRD, IGNR, ITRK and ICRD texts of a WAV file (empty when absent).
MusicTags ReadWavTags(const std::string& path);

struct PictureTags {
    std::string Artist;
    std::string Make;
    std::string Model;
    std::string Taken;  // "yyyy-mm-ddThh:mm:ss", or empty
};

// The EXIF texts of a JPEG file's first directory (and the date it was taken
// from its EXIF directory when the first has none); empty when absent.
PictureTags ReadExif(const std::string& path);

}  // namespace Dorv
